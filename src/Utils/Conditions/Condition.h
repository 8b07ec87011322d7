#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/TypeName.h"
#include "Utils/Conversion/Operation.h"
#include "Utils/LightweightDI/Implements.h"

namespace Utils::Conditions {

/// A named test.
class ICondition {
 public:
  virtual ~ICondition() = default;
  virtual const std::string& Name() const = 0;
  virtual void SetName(std::string name) = 0;
  virtual bool Check(const Conversion::Arguments& args) = 0;
};

/// A condition that asks a member function: its own `Result`, or any other object's.
class Condition : public ICondition, public Conversion::Operation<bool> {
 public:
  using Interfaces = LightweightDI::Implements<ICondition>;

  const std::string& Name() const override { return name; }
  void SetName(std::string value) override { name = std::move(value); }
  bool Check(const Conversion::Arguments& args) override { return Invoke(args); }

  /// Binds `Result` of the class `Self`, which is this object's, under that class's name.
  template <class Self>
  Self& FromSelf() {
    Self& self = static_cast<Self&>(*this);
    FromTarget(self, Engine::TypeName<Self>(), &Self::Result);
    return self;
  }
};

/// Marks an operation as a condition of that name.
struct ConditionAttribute {
  std::string_view ConditionName;
};

/// The operations that an object offers as conditions. Its class lists them, public or not, in
///
///     void DescribeConditions(Utils::Conditions::ConditionTable& conditions) {
///       conditions.Add(ConditionAttribute{"IsRich"}, *this, &Wallet::IsRich);
///     }
struct ConditionTable {
  template <class Target, class Method>
  void Add(ConditionAttribute mark, Target& target, Method method) {
    Conditions.emplace_back(std::make_shared<Condition>())
        ->FromTarget(target, mark.ConditionName, method);
  }

  std::vector<std::shared_ptr<Condition>> Conditions;
};

namespace ConditionUtils {

template <class Target>
std::vector<std::shared_ptr<Condition>> GetConditions(Target& target) {
  ConditionTable table;
  target.DescribeConditions(table);
  return table.Conditions;
}

}  // namespace ConditionUtils
}  // namespace Utils::Conditions
