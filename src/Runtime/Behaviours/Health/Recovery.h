#pragma once

#include "GameModel/Actors/EffectBehaviour.h"

// Effects that act once and are gone by the time the actor reports them.
namespace Runtime::Behaviours {

/// Undoes damage, up to its sheet's "Heal-HealAmount".
class Heal final : public GameModel::Actors::EffectBehaviour {
 public:
  void OnApply() override;
  void OnRemove() override {}
};

/// Brings the actor back at half its health.
class Revive final : public GameModel::Actors::EffectBehaviour {
 public:
  void OnApply() override;
  void OnRemove() override {}
};

/// The armour of a pickup. Amounts add up; the rating is that of the last one taken.
class ArmorBonus final : public GameModel::Actors::EffectBehaviour {
 public:
  void OnApply() override;
  void OnRemove() override {}
};

}  // namespace Runtime::Behaviours
