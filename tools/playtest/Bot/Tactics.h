#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "playtest/Bot/Battlefield.h"

namespace Playtest {

/// A novice walks straight up to each guard and stands there trading fire. He minds neither cones
/// nor grenades, throws nothing, and takes whichever card is offered first.
enum class Skill { Novice, Decent };

struct ToolUse {
  std::string ToolId;
  /// For a tool that is aimed.
  std::optional<Engine::Vec3> Target;
};

/// Decides how one attempt at a level is played: run from grenades, fight whoever is alarmed, then
/// fetch what is worth fetching, then take the next guard from where it is not looking. The weapon
/// aims by itself.
class Tactics {
 public:
  explicit Tactics(Skill skill) : skill(skill) {}

  /// Where to push the joystick in this frame, as a direction on the floor at most 1 long.
  Engine::Vec3 Steer(const Battlefield& field);

  /// A med-kit when badly hurt; an explosive for a crowd or a tough enemy.
  std::optional<ToolUse> ChooseTool(const Battlefield& field);

  /// How often a corner has held the player, so that it had to step aside to get free.
  int StepsAside() const { return stepsAside; }

 private:
  void Plan(const Battlefield& field);
  bool PlanErrand(const Battlefield& field);
  Engine::Vec3 FiringSpot(const Battlefield& field, const Guard& guard) const;
  Engine::Vec3 Sidestep(const Battlefield& field, const Guard& guard);
  /// The direction along the way, or a step aside when pushing along it has long got the player
  /// nowhere.
  Engine::Vec3 Unstuck(const Battlefield& field, const Way& way);
  void NoteProgress(const Battlefield& field);
  /// Nobody has been hurt for long, so caution is getting nowhere.
  bool Impatient() const;

  Skill skill;
  Engine::Vec3 goal{0};
  float nextPlanTime = 0;
  float nextToolTime = 0;
  float sidestepSide = 1;

  Engine::Ref<Actor> errand;
  float errandDeadline = 0;
  std::vector<Engine::Ref<Actor>> givenUp;

  Engine::Vec3 lastPlace{0};
  float lastPlaceTime = 0;
  float wiggleUntil = 0;
  float wiggleSide = 1;
  int stepsAside = 0;

  float enemyHealth = 0;
  float progressTime = 0;
};

}  // namespace Playtest
