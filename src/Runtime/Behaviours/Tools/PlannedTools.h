#pragma once

#include "GameModel/Actors/EffectBehaviour.h"

namespace Runtime::Behaviours {

/// A tool that has a name and nothing else yet. None is registered, so no table can hand one out.
class PlannedTool : public GameModel::Actors::EffectBehaviour {
 public:
  void OnApply() override {}
  void OnRemove() override {}
};

class UseAirDrop final : public PlannedTool {};
class UseClusterBomb final : public PlannedTool {};
class UseFlashGrenade final : public PlannedTool {};
class UseGasGrenade final : public PlannedTool {};
class UseSmokeGrenade final : public PlannedTool {};
class UseTeleportGrenade final : public PlannedTool {};

}  // namespace Runtime::Behaviours
