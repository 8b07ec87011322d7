/*
 * Stores conditions under lower-cased names and checks one by name, converting the argument texts
 * to typed values first.
 */
#include "Utils/Conditions/ConditionsRegistry.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Utils/StringExtensions/StringUtils.h"

namespace Utils::Conditions {

using StringExtensions::StringUtils::ToLower;

void ConditionsRegistry::AddCondition(std::shared_ptr<ICondition> condition) {
  conditions.TryAdd(ToLower(condition->Name()), condition);
}

// The pointer is borrowed: the map's shared pointer keeps the condition alive, so the caller must
// not delete it or use it after the registry is gone.
ICondition* ConditionsRegistry::GetCondition(std::string_view conditionName) const {
  return conditions.ValueOr(ToLower(conditionName)).get();
}

bool ConditionsRegistry::Completed(std::string_view conditionName,
                                   const std::vector<std::string>& args) const {
  ICondition* condition = GetCondition(conditionName);
  if (!condition) {
    throw std::invalid_argument(fmt::format("Condition '{}' not found.", conditionName));
  }
  return condition->Check(Conversion::ConversionUtils::ParseArgs(args));
}

}  // namespace Utils::Conditions
