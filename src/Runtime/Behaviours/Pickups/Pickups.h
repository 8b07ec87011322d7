#pragma once

#include <string_view>

#include "Engine/Core/Event.h"
#include "GameModel/Actors/EffectBehaviour.h"
#include "Runtime/Services.h"

namespace Engine {
class Collider;
}

namespace Runtime::Behaviours {

/// Something lying in a level that grants a gift to the first who touches it, and is gone.
class Pickup : public GameModel::Actors::EffectBehaviour {
 public:
  void Describe(Engine::MemberTable& members) override;
  void OnApply() override;
  void OnRemove() override { contact.Clear(); }

  /// The side that may take it.
  virtual std::string_view TargetActorTypeId() const;

 protected:
  using Taker = GameModel::Actors::Actor;

  explicit Pickup(std::string_view effectId) : effectId(effectId) {}

  virtual bool CanUse(const Taker& /*taker*/) const { return true; }
  virtual void Grant(Taker& taker) = 0;

 private:
  void Trigger(Engine::Collider& other);

  std::string_view effectId;  ///< The particles that it leaves behind.
  Engine::Injected<ActorPool> actorPool;
  Engine::Subscription contact;
};

class ArmorItem final : public Pickup {
 public:
  ArmorItem() : Pickup("ArmorBonus") {}

 private:
  void Grant(Taker& taker) override;
};

class HealItem final : public Pickup {
 public:
  HealItem() : Pickup("Heal") {}
  std::string_view TargetActorTypeId() const override;

 private:
  void Grant(Taker& taker) override;
};

/// A second one starts the bonus's time over.
class QuadDamageItem final : public Pickup {
 public:
  QuadDamageItem() : Pickup("QuadDamageItem") {}

 private:
  void Grant(Taker& taker) override;
};

/// A second one adds its time to the running slow motion.
class SlowMoItem final : public Pickup {
 public:
  SlowMoItem() : Pickup("SlowMoItem") {}

 private:
  void Grant(Taker& taker) override;
};

/// A second one starts the bonus's time over.
class StealthItem final : public Pickup {
 public:
  StealthItem() : Pickup("StealthItem") {}

 private:
  void Grant(Taker& taker) override;
};

/// A weapon for the rest of the level, in the place after the two equipped ones.
class BonusWeapon final : public Pickup {
 public:
  BonusWeapon() : Pickup("BonusWeapon") {}

 private:
  void Grant(Taker& taker) override;
};

/// Uses of a tool, which are kept for the session.
class BonusTool final : public Pickup {
 public:
  BonusTool() : Pickup("BonusWeapon") {}
  void Describe(Engine::MemberTable& members) override;

 private:
  bool CanUse(const Taker& taker) const override;
  void Grant(Taker& taker) override;

  Engine::Injected<Player> player;
};

}  // namespace Runtime::Behaviours
