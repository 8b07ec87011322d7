#pragma once

#include <cmath>
#include <type_traits>
#include <utility>

#include "Engine/Core/Event.h"

namespace Utils::ReactiveProperty {

/// A value before and after an assignment. The two may be equal.
template <class T>
struct Delta {
  T Prev{};
  T Next{};

  bool operator==(const Delta&) const = default;
};

/// Assignments that tell their listeners, always after the value is stored.
namespace ReactiveUtils {

/// Equality in which a NaN equals a NaN, so that storing one twice is no change.
template <class T>
bool SameValue(const T& left, const T& right) {
  if constexpr (std::is_floating_point_v<T>) {
    if (std::isnan(left)) return std::isnan(right);
  }
  return left == right;
}

/// Raises the event on every assignment, also on one that changes nothing.
template <class T, class Change>
void SetWithDeltaCallback(T& field, std::type_identity_t<T> value,
                          const Engine::Event<Change>& callback) {
  callback.Raise(Delta<T>{std::exchange(field, value), value});
}

/// Raises the event only when the value changes.
template <class T>
void SetWithCallback(T& field, std::type_identity_t<T> value, const Engine::Event<>& callback) {
  if (SameValue(field, value)) return;
  field = std::move(value);
  callback.Raise();
}

/// The same, passing the new value.
template <class T, class Value>
void SetWithValueCallback(T& field, std::type_identity_t<T> value,
                          const Engine::Event<Value>& callback) {
  if (SameValue(field, value)) return;
  field = value;
  callback.Raise(value);
}

}  // namespace ReactiveUtils
}  // namespace Utils::ReactiveProperty
