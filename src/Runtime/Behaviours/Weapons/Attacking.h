#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "GameModel/Actors/EffectBehaviour.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"

namespace Runtime::Behaviours {

/// Attacks at the rate of the weapon in hand while the trigger is held. It must be applied after
/// `Loadout`.
class Attacking final : public GameModel::Actors::EffectBehaviour {
 public:
  void OnApply() override;
  void OnRemove() override { update.Clear(); }

 private:
  void TryAttack();

  /// In game time.
  float lastAttack = 0;
  Engine::Ref<Loadout> loadout;
  Engine::Subscription update;
};

}  // namespace Runtime::Behaviours
