#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "GameModel/Actors/EffectBehaviour.h"
#include "Utils/PatternInterfaces/IId.h"

namespace Runtime::Behaviours {

/// An effect that the HUD shows with a countdown.
class IStatus : public Utils::PatternInterfaces::IId {
 public:
  /// In whole seconds, rounded up.
  virtual int TimeLeft() const = 0;
};

/// A bonus that lasts for the game time that its custom sheet gives, or until its actor dies.
class TimedBonus : public GameModel::Actors::EffectBehaviour {
 public:
  void OnApply() final;
  void OnRemove() final;

  float Duration() const { return duration(CustomAttributes)->Value(); }

  /// The game time from which the duration counts. Moving it restarts or extends the bonus.
  float ApplyTime = 0;

 protected:
  explicit TimedBonus(GameModel::Attributes::FloatAccessor duration) : duration(duration) {}

  virtual void Begin() = 0;
  virtual void End() = 0;
  /// A reload has just been asked for.
  virtual void OnReload() {}

 private:
  void OnEffect(std::string_view id);

  GameModel::Attributes::FloatAccessor duration;
  Engine::Subscriptions subscriptions;
};

/// A timed bonus with a place on the HUD.
class StatusBonus : public TimedBonus, public IStatus {
 public:
  const std::string& Id() const final { return TimedBonus::Id(); }
  int TimeLeft() const final;

 protected:
  using TimedBonus::TimedBonus;
};

/// Slow motion for the whole world, which its own actor partly makes up for.
class LightningReflexes final : public TimedBonus {
 public:
  LightningReflexes() : TimedBonus(GameModel::Attributes::LightningReflexes_Duration) {}

  void Continue(float seconds) { ApplyTime += seconds; }

 private:
  void Begin() override;
  void End() override;
  void OnReload() override;
  GameModel::Attributes::FloatHandle MovementSpeed() const;
  GameModel::Attributes::FloatHandle AimSpeed() const;
};

/// Four times the damage with every weapon.
class QuadDamage final : public StatusBonus {
 public:
  QuadDamage() : StatusBonus(GameModel::Attributes::QuadDamage_Duration) {}

 private:
  void Begin() override;
  void End() override { SetBonus(0); }
  /// Weapons that were rebuilt in the meantime get the bonus back.
  void OnReload() override { Begin(); }
  void SetBonus(float bonus) const;
};

/// Harder to see, and quieter.
class StealthBonus final : public StatusBonus {
 public:
  StealthBonus() : StatusBonus(GameModel::Attributes::StealthBonus_Duration) {}

  /// What it takes off the visibility.
  float Value() const;

 private:
  void Begin() override;
  void End() override { Reduce(0, 0); }
  void Reduce(float visibility, float loudness) const;
};

}  // namespace Runtime::Behaviours
