#pragma once

#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Runtime/Behaviours/Tools/ToolEffect.h"

namespace Runtime::Behaviours {

/// A tool that waits for the player to tap a point, acts on it once, and is used up.
class AimedTool : public ToolEffect {
 public:
  void OnApply() override;
  void OnRemove() override;

 protected:
  explicit AimedTool(std::string_view itemId) : itemId(itemId) {}

 private:
  virtual void UseAt(Engine::Vec3 point) = 0;
  void Update();

  std::string_view itemId;
  Engine::Subscription update;
};

/// Lobs a grenade, which falls short of a point beyond about 8.8 metres.
class UseFragGrenade final : public AimedTool {
 public:
  static constexpr float ThrowAngle = 60;
  static constexpr float MaxVelocity = 10;

  UseFragGrenade() : AimedTool("FragGrenade") {}

  /// The launch at an elevation, in degrees, that lands on the target. For one that is too steeply
  /// above for any speed, it is the top speed toward it.
  static Engine::Vec3 CalculateThrowVelocity(Engine::Vec3 start, Engine::Vec3 target, float angle,
                                             float gravity);

 private:
  void UseAt(Engine::Vec3 point) override;
};

/// Launches a drone at the enemy nearest to the point.
class UseDrone final : public AimedTool {
 public:
  UseDrone() : AimedTool("Drone") {}

 private:
  void UseAt(Engine::Vec3 point) override;
};

}  // namespace Runtime::Behaviours
