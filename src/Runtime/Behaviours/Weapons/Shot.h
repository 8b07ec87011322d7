#pragma once

#include "Engine/Core/Math.h"
#include "Runtime/Behaviours/Weapons/WeaponAttack.h"

namespace Runtime::Behaviours {

/// One pull of a gun's trigger. It costs one cartridge, however many bullets share its damage, and
/// starts the reload over; on an empty magazine it only makes sure that the reload runs.
class Shot final : public WeaponAttack {
 public:
  void OnApply() override;

  /// Turns a direction by so many degrees toward the world's x axis, but never past it, or away
  /// from it when they are negative. Along +x there is no spread; level aim spreads sideways.
  static Engine::Vec3 Scatter(Engine::Vec3 direction, float degrees);

 private:
  using Sheet = GameModel::Attributes::Sheet;

  void PullTrigger(const Sheet& weapon) const;
  Sheet PrepareBullet(const Sheet& weapon) const;
  void Fire(const Sheet& weapon) const;
  void EmitSound(const Sheet& weapon) const;
};

}  // namespace Runtime::Behaviours
