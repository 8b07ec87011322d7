#include "Runtime/Behaviours/AIStates/PlayerStates/PlayerBlackboard.h"

#include "GameModel/Actors/Actor.h"
#include "GameModel/Attributes/AttributesExtensions.h"
#include "Runtime/Behaviours/AIStates/AIUtils.h"

namespace Runtime::Behaviours::AIStates::PlayerStates {

using namespace GameModel::Attributes;

void PlayerBlackboard::UpdatePerceptionModel() {
  constexpr float Sight = 10;
  AI_VisionDistance(AIAttributes)->SetBaseValue(Sight);
  AI_HearingDistance(AIAttributes)->SetBaseValue(AIUtils::WeaponRange(*Actor));

  Perception.Affiliation = ActorInfo_Affiliation(Actor->Attributes)->Value;
  Perception.HearingDistance = AI_HearingDistance(AIAttributes)->Value();
  Perception.VisionDistance = AI_VisionDistance(AIAttributes)->Value();
  Perception.VisionAngle = AI_VisionAngle(AIAttributes)->Value();
  Perception.ObservationPoint = Actor->Representation;
}

}  // namespace Runtime::Behaviours::AIStates::PlayerStates
