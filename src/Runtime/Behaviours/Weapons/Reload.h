#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "GameModel/Actors/EffectBehaviour.h"
#include "Utils/Timer/Timer.h"

namespace Runtime::Behaviours {

/// Refills the whole magazine after the weapon's reload time, unless a shot or a switch of weapons
/// comes first.
class Reload final : public GameModel::Actors::EffectBehaviour {
 public:
  void OnApply() override;
  void OnRemove() override { update.Clear(); }

  /// From 0 to 1.
  float Progress() const { return reloadTimer.Running() ? reloadTimer.Progress() : 1; }

  /// Null when the hand is empty; the three lookups below then throw.
  GameModel::Attributes::Sheet CurrentWeapon() const;
  const std::string& CurrentWeaponId() const;
  GameModel::Attributes::FloatHandle MagCapacity() const;
  GameModel::Attributes::FloatHandle ReloadTime() const;
  /// The effect that spends the cartridges, and so the source id under which they are counted.
  GameModel::Attributes::StringHandle AttackAbility() const;

  /// The weapon has no magazine.
  bool NoAmmo() const { return !CurrentWeapon() || !MagCapacity(); }
  /// Something has been spent.
  bool CanReload() const { return !NoAmmo() && MagCapacity()->TotalReduction() > 0; }

  std::string ReloadingWeaponId;
  /// How fast the reload runs against game time. Slow motion raises it.
  GameModel::Attributes::FloatAttribute ReloadRate{"ReloadRate", 1};

 private:
  void Update();

  Utils::Timer reloadTimer;
  Engine::Subscription update;
};

}  // namespace Runtime::Behaviours
