#pragma once

#include <string>
#include <vector>

namespace Utils::Commands {

/// A named test that reads its argument texts itself. One that wants them converted is a
/// `Utils::Conditions::ICondition`.
class ICondition {
 public:
  virtual ~ICondition() = default;
  virtual const std::string& Name() const = 0;
  virtual void SetName(std::string name) = 0;
  virtual bool Check(const std::vector<std::string>& args) = 0;
};

}  // namespace Utils::Commands
