/*
 * Answers each condition by asking the injected level, so a result is as fresh as the call. The
 * constructor hands the registry the same shared objects that the public fields hold.
 */
#include "Runtime/GameConditions/GlobalConditions.h"

#include "GameModel/LevelData/Level.h"

namespace Runtime::GameConditions::LevelConditions {

bool Conditions::AllEnemiesDead::Result() const { return level->IsAllEnemiesDead(); }

bool Conditions::PlayerIsDead::Result() const { return level->IsPlayerDead(); }

GlobalConditions::GlobalConditions()
    : AllEnemiesDead(CreateCondition<Conditions::AllEnemiesDead>()),
      PlayerIsDead(CreateCondition<Conditions::PlayerIsDead>()) {
  AddCondition(AllEnemiesDead);
  AddCondition(PlayerIsDead);
}

}  // namespace Runtime::GameConditions::LevelConditions
