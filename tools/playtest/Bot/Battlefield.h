#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "playtest/GameView.h"

namespace Playtest {

/// A living enemy, as a player sees it from its cone.
struct Guard {
  /// Its cone covers that spot of the floor, give or take a step.
  bool Watches(Engine::Vec3 spot) const;

  Engine::Ref<Actor> Body;
  Engine::Vec3 Position{0};
  Engine::Vec3 Facing{0};
  float VisionDistance = 0;
  float VisionAngle = 0;
  /// It is searching or fighting, so there is no more sneaking up on it.
  bool Alarmed = false;
};

/// A way over the navigation mesh from where the player stands.
struct Way {
  std::vector<Engine::Vec3> Corners;
  float Length = 0;
  /// Otherwise it ends as near to the goal as one can get.
  bool Arrives = false;
};

/// The level as it is in this frame. All places are on the floor.
class Battlefield {
 public:
  /// Nothing while there is no living player.
  static std::optional<Battlefield> Survey();

  Way WayTo(Engine::Vec3 goal) const;
  /// How many metres of the way lie in a cone.
  float Exposure(const Way& way) const;
  bool IsWatched(Engine::Vec3 spot) const;
  bool Sees(const Guard& guard) const;
  /// The player's weapon would reach the guard from there, and nothing solid is in between.
  bool HasShot(Engine::Vec3 spot, const Guard& guard) const;

  Engine::Ref<Actor> Player;
  Engine::Vec3 Position{0};
  float WeaponRange = 0;
  /// Its shots explode, and hurt the player too.
  bool WeaponBlasts = false;
  std::vector<Guard> Guards;
  /// The live ones near the player.
  std::vector<Engine::Vec3> Grenades;
  /// Those of the whole level that have not gone off.
  std::vector<Engine::Vec3> Barrels;
};

}  // namespace Playtest
