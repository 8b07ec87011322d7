#pragma once

#include <functional>
#include <string>
#include <variant>

namespace Engine {

/// One line of the debug panel: a value to edit, or an action to run.
struct Option {
  template <class T>
  struct Value {
    std::function<T()> Get;
    std::function<void(T)> Set;
  };
  struct Integer : Value<int> {
    /// Limits only when `Max` is the greater.
    int Min = 0;
    int Max = 0;
  };
  using Number = Value<float>;
  using Text = Value<std::string>;
  using Action = std::function<void()>;

  std::string Name;
  std::string Category;
  std::variant<Integer, Number, Text, Action> Control;
};

}  // namespace Engine
