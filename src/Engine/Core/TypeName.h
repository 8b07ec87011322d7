#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace Engine {

namespace Detail {

/// Cuts the template argument out of the compiler's signature of a function.
constexpr std::string_view ArgumentOf(std::string_view signature) {
  signature.remove_prefix(signature.find("= ") + 2);
  return signature.substr(0, signature.find_first_of(";]"));
}

constexpr std::string_view WithoutScope(std::string_view name) {
  name = name.substr(0, name.find('<'));
  const auto colon = name.rfind(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

template <auto Value>
constexpr std::string_view EnumeratorName() {
  const std::string_view text = ArgumentOf(__PRETTY_FUNCTION__);
  // A number with no name is printed as a cast, "(Colour)7", or bare.
  const std::string_view name = WithoutScope(text.substr(text.rfind('>') + 1));
  const bool named = name.find(')') == std::string_view::npos && name.front() > '9';
  return named ? name : std::string_view{};
}

template <class Enum>
inline constexpr auto EnumNames = []<int... Number>(std::integer_sequence<int, Number...>) {
  return std::array{EnumeratorName<static_cast<Enum>(Number)>()...};
}(std::make_integer_sequence<int, 16>{});

}  // namespace Detail

/// The name of a type with its namespaces. The type may be incomplete.
template <class T>
constexpr std::string_view FullTypeName() {
  return Detail::ArgumentOf(__PRETTY_FUNCTION__);
}

/// The name of a type without namespaces, enclosing classes or template arguments.
template <class T>
constexpr std::string_view TypeName() {
  constexpr std::string_view name = Detail::WithoutScope(FullTypeName<T>());
  return name;
}

/// The same for a run-time class: `TypeName(typeid(*this))`. The text lives as long as the program.
std::string_view TypeName(const std::type_info& type);

/// The name of a value of an `enum class` whose numbers lie in 0..15; empty when it has none.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
  const auto number = static_cast<std::size_t>(value);
  return number < Detail::EnumNames<Enum>.size() ? Detail::EnumNames<Enum>[number] : "";
}

template <class Enum>
constexpr std::optional<Enum> EnumByName(std::string_view name) {
  for (int number = 0; const std::string_view candidate : Detail::EnumNames<Enum>) {
    if (!name.empty() && candidate == name) return static_cast<Enum>(number);
    ++number;
  }
  return std::nullopt;
}

}  // namespace Engine
