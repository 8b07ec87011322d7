#pragma once

#include <utility>

#include "Engine/Core/Event.h"
#include "Utils/ReactiveProperty/ReactiveUtils.h"

namespace Utils::ReactiveProperty {

/// A value that announces when it really changes.
template <class T>
class Reactive {
 public:
  explicit Reactive(T value = {}) : value(std::move(value)) {}

  const T& Value() const { return value; }
  void SetValue(T next) { ReactiveUtils::SetWithCallback(value, std::move(next), OnValueChange); }

  operator const T&() const { return value; }
  template <class Other>
  bool operator==(const Other& other) const {
    return ReactiveUtils::SameValue<T>(value, other);
  }

  /// Drops every subscriber; the value stays.
  void Dispose() { OnValueChange.Clear(); }

  /// A save holds the value under both spellings.
  void DescribeSaved(auto& members) {
    members.RequiredAsSpelled("value", value);
    members.Member("Value", value);
  }

  Engine::Event<> OnValueChange;

 private:
  T value;
};

}  // namespace Utils::ReactiveProperty
