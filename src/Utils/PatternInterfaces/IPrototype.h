#pragma once

#include <memory>

namespace Utils::PatternInterfaces {

/// A shared record that can hand out an independent copy of itself.
template <class T>
class IPrototype {
 public:
  virtual std::shared_ptr<T> Clone() const = 0;

 protected:
  ~IPrototype() = default;
};

}  // namespace Utils::PatternInterfaces
