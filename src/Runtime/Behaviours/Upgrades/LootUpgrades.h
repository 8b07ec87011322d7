#pragma once

#include "GameModel/Actors/EffectBehaviour.h"

// These do nothing themselves: a dying enemy looks for them on the player.
namespace Runtime::Behaviours::Upgrades {

class CoinDropSession final : public GameModel::Actors::EffectBehaviour {
 public:
  void OnApply() override {}
  void OnRemove() override {}

  /// 0.5 drops half as many coins again.
  float CoinDropBonus() const {
    return GameModel::Attributes::CoinDropSession_Percent(CustomAttributes)->Value();
  }
};

/// Every enemy with a bounty also drops a gem.
class GemDropUpgrade final : public GameModel::Actors::EffectBehaviour {
 public:
  void OnApply() override {}
  void OnRemove() override {}
};

}  // namespace Runtime::Behaviours::Upgrades
