#pragma once

#include <memory>
#include <tuple>

#include "Engine/Data/MemberTable.h"
#include "Runtime/Services.h"
#include "Utils/Conditions/ConditionsRegistry.h"

namespace Runtime::GameConditions::LevelConditions {

namespace Conditions {

/// A question about the loaded level.
class LevelCondition : public Utils::Conditions::Condition {
 public:
  void Describe(Engine::MemberTable& members) { members.Inject("level", level); }

 protected:
  Engine::Injected<Level> level;
};

/// Holds also in a level with no enemies.
class AllEnemiesDead final : public LevelCondition {
 public:
  bool Result() const;
};

class PlayerIsDead final : public LevelCondition {
 public:
  bool Result() const;
};

}  // namespace Conditions

/// The conditions that a level may name as its ways to be won and lost.
class GlobalConditions final : public Utils::Conditions::ConditionsRegistry {
 public:
  GlobalConditions();

  auto PublicMembers() { return std::tie(AllEnemiesDead, PlayerIsDead); }

  std::shared_ptr<Conditions::AllEnemiesDead> AllEnemiesDead;
  std::shared_ptr<Conditions::PlayerIsDead> PlayerIsDead;
};

}  // namespace Runtime::GameConditions::LevelConditions
