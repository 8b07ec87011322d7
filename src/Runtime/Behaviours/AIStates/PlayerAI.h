#pragma once

#include <string>

#include "Runtime/Behaviours/AIStates/PlayerStates/PlayerBlackboard.h"
#include "Runtime/Behaviours/AIStates/ProfiledAI.h"

namespace Runtime::Behaviours {

/// Aims and fires for the player, who only walks. Its senses run in every frame.
class PlayerAI final : public AIStates::ProfiledAI {
 public:
  void OnApply() override;
  std::string ToString() const override;

 private:
  void Update();

  AIStates::PlayerStates::PlayerBlackboard blackboard;
};

}  // namespace Runtime::Behaviours
