#pragma once

#include "Runtime/Behaviours/Projectiles/Missile.h"

namespace Runtime::Behaviours {

/// A bullet. It flies on while its penetration lasts, weaker after each thing that it passes: an
/// actor costs 1 and a wall 2.
class Projectile final : public Missile {
 public:
  void OnApply() override;

 private:
  void Sweep();
  void Hit(const Engine::RaycastHit& hit);
  void Pierce(GameModel::Actors::Actor& target) const;

  GameModel::Attributes::FloatHandle penetration;
  Sheet damageSheet;
};

/// Gathers speed, hits the first thing in its way, and explodes there or when its time is up.
class Rocket final : public Missile {
 public:
  void OnApply() override;

 private:
  /// In metres per second squared.
  static constexpr float Acceleration = 20;

  void Step();
  void Sweep();

  Sheet directDamageSheet;
};

/// Bounces about, hurting whoever it bumps into, and explodes when its time is up.
class Grenade final : public Missile {
 public:
  void OnApply() override;

 private:
  void Bump(const Engine::Collider& other) const;

  Sheet directDamageSheet;
};

}  // namespace Runtime::Behaviours
