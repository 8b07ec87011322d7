#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/OrderedMap.h"
#include "Utils/Conditions/Condition.h"

namespace Utils::Conditions {

/// Conditions by name, in any letter case. The first one added under a name wins.
class ConditionsRegistry {
 public:
  void AddCondition(std::shared_ptr<ICondition> condition);

  /// Adds what the target lists in `DescribeConditions`, each as "prefix.name".
  template <class Target>
  void AddConditions(Target& target, const std::string& prefix) {
    for (const auto& condition : ConditionUtils::GetConditions(target)) {
      condition->AddPrefix(prefix);
      AddCondition(condition);
    }
  }

  /// Null for an unknown name.
  ICondition* GetCondition(std::string_view conditionName) const;

  /// Throws std::invalid_argument for an unknown name, and for arguments that do not fit.
  bool Completed(std::string_view conditionName, const std::vector<std::string>& args = {}) const;

  template <class T>
  bool Completed(const std::vector<std::string>& args = {}) const {
    return Completed(Engine::TypeName<T>(), args);
  }

 protected:
  /// A new condition, bound to its own `Result`.
  template <class T>
  static std::shared_ptr<T> CreateCondition() {
    auto condition = std::make_shared<T>();
    condition->template FromSelf<T>();
    return condition;
  }

 private:
  Engine::OrderedMap<std::string, std::shared_ptr<ICondition>> conditions;
};

}  // namespace Utils::Conditions
