#pragma once

#include <string>
#include <vector>

#include "Engine/Data/MemberTable.h"
#include "Utils/Conditions/Condition.h"

namespace Runtime::GameConditions::LevelConditions {
class GlobalConditions;
}

namespace Runtime::LevelEndCheck {

/// One parsed expression. The condition is null when none has its name.
struct ConditionCache {
  Utils::Conditions::ICondition* Condition = nullptr;
  Utils::Conversion::Arguments Args;
};

/// Conditions that must all hold at once, each written as "Name" or "Name(argument, ...)".
class LevelConditionSet {
 public:
  /// Once it is injected: finds the conditions, so that a test need not parse anything.
  LevelConditionSet& Prepare();
  /// An empty set holds. Reaching an unknown condition, or one with wrong arguments, throws.
  bool Completed() const;

  void Describe(Engine::MemberTable& members);

 private:
  std::vector<std::string> conditionInfos;
  Engine::Injected<GameConditions::LevelConditions::GlobalConditions> globalConditions;
  std::vector<ConditionCache> conditions;
};

}  // namespace Runtime::LevelEndCheck
