#pragma once

#include "Runtime/Behaviours/AIStates/BaseBlackboard.h"
#include "Runtime/Services.h"

namespace Runtime::Behaviours::AIStates::PlayerStates {

/// What the player's character sees for itself.
class PlayerBlackboard : public BaseBlackboard {
 public:
  /// Sets up the senses: sight of 10 metres, and hearing as far as the weapon in hand reaches. Both
  /// are written into the profile, which is why the player's must be its own.
  void UpdatePerceptionModel();
};

}  // namespace Runtime::Behaviours::AIStates::PlayerStates
