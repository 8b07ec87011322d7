#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Core/Event.h"
#include "Utils/ReactiveProperty/ReactiveUtils.h"
#include "Utils/StringExtensions/VectorText.h"

namespace GameModel {

/// One channel of input: a `bool`, a `float`, a `Vec2` or a `Vec3`. It can follow other channels,
/// taking every value that they are given; the last one set wins.
template <class T>
class Input {
 public:
  using Change = Utils::ReactiveProperty::Delta<T>;

  Input() = default;
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  const T& Value() const { return value; }
  operator const T&() const { return value; }

  /// Raises `InputChanged` every time, also for the same value.
  void SetValue(T next) {
    Utils::ReactiveProperty::ReactiveUtils::SetWithDeltaCallback(value, next, InputChanged);
  }
  void SetInput(const Change& change) { SetValue(change.Next); }

  /// Takes the other's present value silently, and follows it from now on.
  void ConnectTo(Input& other) {
    value = other.value;
    links.push_back({&other, other.InputChanged.Subscribe([this](auto& c) { SetInput(c); })});
  }

  /// Undoes the latest `ConnectTo` with that channel, if there is one.
  void DisconnectFrom(const Input& other) {
    const auto link = std::ranges::find(links.rbegin(), links.rend(), &other, &Link::Source);
    if (link != links.rend()) links.erase(std::next(link).base());
  }

  /// Drops every subscriber, the channels that follow this one among them.
  void Dispose() { InputChanged.Clear(); }

  std::string ToString() const {
    if constexpr (std::is_arithmetic_v<T>) {
      return fmt::to_string(value);
    } else {
      return Utils::StringExtensions::VectorText(value);
    }
  }

  Engine::Event<const Change&> InputChanged;

 private:
  struct Link {
    const Input* Source;  ///< Only compared: it may be gone.
    Engine::Subscription Following;
  };

  T value{};
  std::vector<Link> links;
};

}  // namespace GameModel
