/*
 * Runs a routine that tests the win and lose sets at intervals and executes the matching command
 * once one of them holds. OnStart prepares the sets before the routine can begin, and a "Revive"
 * effect on the player starts the polling afresh. Once a level refresh has started, the running
 * routine is stopped and no new one begins.
 */
#include "Runtime/LevelEndCheck/LevelEndChecker.h"

#include <algorithm>

#include "Engine/Scene/Scene.h"
#include "GameModel/LevelData/Level.h"
#include "Runtime/GameCommands/Commands/LevelEndCommands.h"
#include "Runtime/GameEvents/GlobalEvents.h"
#include "Utils/LightweightDI/Injection.h"

namespace Runtime::LevelEndCheck {

using namespace Engine;
using Utils::LightweightDI::Resolve;

void LevelEndChecker::Describe(MemberTable& members) {
  members.Field("automatic", automatic);
  members.Field("checkRate", checkRate);
  members.Field("winConditionSets", winConditionSets);
  members.Field("loseConditionSets", loseConditionSets);
  members.Inject("level", level);
  members.Inject("globalEvents", globalEvents);
  members.Inject("winLevel", winLevel);
  members.Inject("loseLevel", loseLevel);
}

void LevelEndChecker::OnWake() {
  subscriptions += globalEvents->LevelRefreshStarted.Subscribe([this] {
    levelIsLeaving = true;
    StopAllRoutines();
  });
}

void LevelEndChecker::OnStart() {
  // The set is resolved first, because Prepare looks names up through the injected
  // globalConditions.
  for (LevelConditionSet& set : winConditionSets) Resolve(set).Prepare();
  for (LevelConditionSet& set : loseConditionSets) Resolve(set).Prepare();
  subscriptions +=
      level->Player()->OnEffect.Subscribe([this](std::string_view id) { OnEffect(id); });
  if (automatic) BeginChecking();
}

void LevelEndChecker::OnEffect(std::string_view id) {
  if (id == "Revive") BeginChecking();
}

void LevelEndChecker::BeginChecking() {
  // Ends a routine that may still be polling, so that a revive does not leave two of them.
  StopAllRoutines();
  if (!levelIsLeaving) StartRoutine(CheckUntilEnded()).Forget();
}

Task<> LevelEndChecker::CheckUntilEnded() {
  try {
    do {
      // The wait comes first, so with the default rate the first test falls half a second after
      // the start.
      co_await Delay(checkRate);
    } while (!CheckConditions());
  } catch (const MissingError& error) {
    throw MissingError(Object().Whereabouts() + ": " + error.what());
  }
}

bool LevelEndChecker::CheckConditions() {
  if (std::ranges::any_of(winConditionSets, &LevelConditionSet::Completed)) {
    winLevel->Execute();
    return true;
  }
  if (std::ranges::any_of(loseConditionSets, &LevelConditionSet::Completed)) {
    loseLevel->Execute();
    return true;
  }
  return false;
}

}  // namespace Runtime::LevelEndCheck
