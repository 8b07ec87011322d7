/*
 * Turns an actor and its profile into the settings of its perception, and reads the strongest
 * visible threat back as a point. `Actor` and `AIAttributes` must be set before `SetUpSenses`,
 * which has to be called again to pick up later changes.
 */
#include "Runtime/Behaviours/AIStates/BaseBlackboard.h"

#include "Engine/Scene/Transform.h"
#include "GameModel/Attributes/AttributesExtensions.h"

namespace Runtime::Behaviours::AIStates {

using namespace GameModel::Attributes;

Engine::Vec3 BaseBlackboard::VisualThreatPoint() const {
  return BiggestVisualThreat() ? BiggestVisualThreat()->Position() : Engine::Vec3(0);
}

void BaseBlackboard::SetUpSenses() {
  Perception.Affiliation = ActorInfo_Affiliation(Actor->Attributes)->Value;
  Perception.HearingDistance = AI_HearingDistance(AIAttributes)->Value();
  Perception.VisionDistance = AI_VisionDistance(AIAttributes)->Value();
  Perception.VisionAngle = AI_VisionAngle(AIAttributes)->Value();
  Perception.ObservationPoint = Actor->Representation;
}

}  // namespace Runtime::Behaviours::AIStates
