/*
 * Turns the written conditions into pointers and parsed arguments once, then tests them in order
 * until one fails. Prepare must come before Completed, since a set not yet prepared has an empty
 * list and would count as complete.
 */
#include "Runtime/LevelEndCheck/LevelConditionSet.h"

#include <cstddef>

#include "Engine/Data/Read.h"
#include "Runtime/GameConditions/GlobalConditions.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace Runtime::LevelEndCheck {

using namespace Engine;

void LevelConditionSet::Describe(MemberTable& members) {
  members.Field("conditionInfos", conditionInfos);
  members.Inject("globalConditions", globalConditions);
}

LevelConditionSet& LevelConditionSet::Prepare() {
  conditions.clear();
  for (const std::string& info : conditionInfos) {
    const auto [name, args] = Utils::StringExtensions::StringUtils::ParseExpression(info);
    conditions.push_back({globalConditions->GetCondition(name),
                          Utils::Conversion::ConversionUtils::ParseArgs(args)});
  }
  return *this;
}

bool LevelConditionSet::Completed() const {
  for (std::size_t i = 0; i < conditions.size(); ++i) {
    // Prepare stores one entry for each text in the same order, so the index also finds the text
    // to name in the error.
    if (!conditions[i].Condition) ThrowMissing("level condition", conditionInfos[i]);
    if (!conditions[i].Condition->Check(conditions[i].Args)) return false;
  }
  return true;
}

}  // namespace Runtime::LevelEndCheck
