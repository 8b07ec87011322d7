#pragma once

#include "Engine/Core/Event.h"
#include "GameModel/Actors/EffectBehaviour.h"

// Effects that a weapon lists among its abilities, and that run while it is in hand.
namespace Runtime::Behaviours {

/// Changes the bearer's speed by a fraction of its base: -0.25 takes a quarter away.
class HeavyGun final : public GameModel::Actors::EffectBehaviour {
 public:
  void OnApply() override;
  void OnRemove() override;

 private:
  void Weigh() const;

  Engine::Subscription update;
};

/// A mark that does nothing by itself.
class EmptyMag final : public GameModel::Actors::EffectBehaviour {
 public:
  void OnApply() override {}
  void OnRemove() override {}
};

}  // namespace Runtime::Behaviours
