#pragma once

#include <string>

namespace Utils::PatternInterfaces {

/// A record that is known by a text id.
class IId {
 public:
  virtual const std::string& Id() const = 0;

 protected:
  ~IId() = default;
};

}  // namespace Utils::PatternInterfaces
