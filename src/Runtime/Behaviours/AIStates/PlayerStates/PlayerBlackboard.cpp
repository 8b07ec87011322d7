/*
 * Writes the player's sight and hearing into its profile and then copies them into the perception.
 * The weapon's range is read at the time of the call, so another weapon needs another call.
 */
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

  SetUpSenses();
}

}  // namespace Runtime::Behaviours::AIStates::PlayerStates
