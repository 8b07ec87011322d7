#pragma once

#include <string>
#include <vector>

#include "Engine/Core/OrderedMap.h"

namespace GameModel {

/// The channels that an input record has, by kind.
struct InputModel {
  /// Where to walk, on the ground plane, of length 0 to 1.
  static constexpr Engine::HashedText Movement2D{"Movement2D"};
  /// True until the end of the frame of a tap.
  static constexpr Engine::HashedText TapTrigger{"TapTrigger"};
  static constexpr Engine::HashedText TapReleaseTrigger{"TapReleaseTrigger"};
  /// True while the trigger is held.
  static constexpr Engine::HashedText AttackTrigger{"AttackTrigger"};
  /// The last tap in the viewport, 0 to 1 on each axis.
  static constexpr Engine::HashedText AimPosition2D{"AimPosition2D"};
  /// From the actor to what it looks at; zero faces the way it walks.
  static constexpr Engine::HashedText Aim3D{"Aim3D"};
  /// The world point chosen for a tool; zero for none.
  static constexpr Engine::HashedText Ability3D{"Ability3D"};

  /// The seven channels above.
  static const InputModel& Default();

  bool ModelEmpty() const {
    return Ids1d.empty() && Ids2d.empty() && Ids3d.empty() && TriggerIds.empty();
  }

  std::vector<std::string> Ids1d;
  std::vector<std::string> Ids2d;
  std::vector<std::string> Ids3d;
  std::vector<std::string> TriggerIds;
};

}  // namespace GameModel
