#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "GameModel/Actors/EffectBehaviour.h"
#include "GameModel/Attributes/AttributesExtensions.h"

namespace Runtime::Behaviours {
class Loadout;
}

namespace Runtime::Behaviours::Upgrades {

/// An upgrade that changes attributes by the figures of its level's sheet, under its own id, and
/// takes exactly that back when it is removed.
class AttributeUpgradeEffect : public GameModel::Actors::EffectBehaviour {
 public:
  void OnApply() override { Contribute(); }
  void OnRemove() override;

 protected:
  using FloatHandle = GameModel::Attributes::FloatHandle;

  virtual void Contribute() = 0;

  /// A figure of its level.
  float Figure(GameModel::Attributes::FloatAccessor accessor) const;

  void Add(const FloatHandle& attribute, float amount);
  /// 0.25 is a quarter more.
  void Scale(const FloatHandle& attribute, float fraction);
  void Reduce(const FloatHandle& attribute, float amount);

  /// What has been written so far will not be taken back.
  void LetContributionsStand() { changed.clear(); }

 private:
  std::vector<FloatHandle> changed;
};

/// Every weapon has a sheet of its own, which the loadout may replace, so this kind of upgrade
/// writes into the current weapon's anew after every switch.
class WeaponUpgradeEffect : public AttributeUpgradeEffect {
 public:
  void OnApply() override;
  void OnRemove() override;

 protected:
  GameModel::Attributes::Sheet WeaponSheet() const;
  void ScaleDamage(float fraction);

 private:
  Engine::Ref<Loadout> loadout;
  Engine::Subscription switches;
};

class ArmorMeta final : public AttributeUpgradeEffect {
  void Contribute() override;
};

class ArmorSession final : public AttributeUpgradeEffect {
  void Contribute() override;
};

class HealthMeta final : public AttributeUpgradeEffect {
  void Contribute() override;
};

class HpSessionBonus final : public AttributeUpgradeEffect {
  void Contribute() override;
};

class HeartsMeta final : public AttributeUpgradeEffect {
  void Contribute() override;
};

/// Faster on foot, and five times as much faster at turning.
class SpeedUpgradeEffect : public AttributeUpgradeEffect {
 protected:
  void ScaleSpeed(float fraction);
};

class SpeedMeta final : public SpeedUpgradeEffect {
 public:
  float SpeedBonus() const { return Figure(GameModel::Attributes::SpeedMeta_PercentBonus); }

 private:
  void Contribute() override;
};

class SpeedSessionBonus final : public SpeedUpgradeEffect {
  void Contribute() override;
};

class StealthSessionBonus final : public AttributeUpgradeEffect {
  void Contribute() override;
};

class ToolCapacityUpgrade final : public AttributeUpgradeEffect {
  void Contribute() override;
};

/// Bullets pass through one more body.
class AmmoPiercing final : public WeaponUpgradeEffect {
 public:
  static constexpr float BonusPiercing = 1;

 private:
  void Contribute() override;
};

class DamageSession final : public WeaponUpgradeEffect {
 public:
  float BonusDamage() const { return Figure(GameModel::Attributes::DamageSession_Percent); }

 private:
  void Contribute() override;
};

/// More damage, for less health.
class GlassCannon final : public WeaponUpgradeEffect {
 public:
  float DmgBonus() const { return Figure(GameModel::Attributes::GlassCannon_BonusDamagePercent); }
  float HpBonus() const { return Figure(GameModel::Attributes::GlassCannon_HpPercent); }

 private:
  void Contribute() override;
};

/// Quicker reloads, and a quicker trigger finger on weapons that are not automatic.
class FastHands final : public WeaponUpgradeEffect {
 public:
  float FireRateBonus() const { return Figure(GameModel::Attributes::FastHands_NonAutoMultiplier); }
  float SpecialTrainingBonus() const {
    return Figure(GameModel::Attributes::SpecialTraining_ReloadReduction);
  }

 private:
  void Contribute() override;
};

/// Quicker reloads.
class SpecialTraining final : public WeaponUpgradeEffect {
  void Contribute() override;
};

/// Quieter steps and shots.
class NoiseReductionSession final : public WeaponUpgradeEffect {
  void Contribute() override;
};

}  // namespace Runtime::Behaviours::Upgrades
