#include "Runtime/Behaviours/AIStates/PlayerAI.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/TypeName.h"
#include "Runtime/Behaviours/AIStates/PlayerStates/PlayerStates.h"

namespace Runtime::Behaviours {

using namespace AIStates::PlayerStates;

void PlayerAI::OnApply() {
  LoadProfile(blackboard);
  blackboard.UpdatePerceptionModel();
  // Ahead of the first state, which then acts on what is seen in the same frame.
  subscriptions += Actor->OnUpdate.Subscribe([this] { Update(); });
  StartStates<BasePlayerState>(blackboard);
}

void PlayerAI::Update() {
  if (!Actor->IsDead()) blackboard.Perception.Update(Engine::Time::Delta());
}

std::string PlayerAI::ToString() const {
  return MindToString(Engine::FullTypeName<PlayerBlackboard>());
}

}  // namespace Runtime::Behaviours
