#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "Utils/Conversion/ConversionUtils.h"

namespace Utils::Conversion {

/// What commands and conditions share: a name, and a member function that is called with converted
/// arguments. Its parameters may be of the types of an `Argument`.
template <class Result>
class Operation {
 public:
  /// The target must outlive the operation.
  template <class Target, class Method>
  Operation& FromTarget(Target& target, std::string_view operationName, Method operation) {
    name = operationName;
    method = [&target, operation](const Arguments& args) {
      return Apply(args, decltype(ParametersOf(operation)){}, std::bind_front(operation, &target));
    };
    return *this;
  }

  /// Makes "name" into "prefix.name".
  void AddPrefix(const std::string& prefix) { name.insert(0, prefix + "."); }

 protected:
  /// Throws std::invalid_argument when the number or a type of the arguments is wrong.
  Result Invoke(const Arguments& args) const { return method(args); }

  std::string name;

 private:
  template <class... Parameter>
  struct Parameters {};

  template <class Returned, class Class, class... Parameter>
  static Parameters<std::decay_t<Parameter>...> ParametersOf(Returned (Class::*)(Parameter...));
  template <class Returned, class Class, class... Parameter>
  static Parameters<std::decay_t<Parameter>...> ParametersOf(Returned (Class::*)(Parameter...)
                                                                 const);

  template <class Parameter>
  static Parameter Unpack(const Argument& arg) {
    if (const auto* exact = std::get_if<Parameter>(&arg.Value)) return *exact;
    if constexpr (std::same_as<Parameter, float>) {
      if (const int* whole = std::get_if<int>(&arg.Value)) return static_cast<float>(*whole);
    }
    throw std::invalid_argument("An argument is of the wrong type");
  }

  template <class... Parameter, class Function>
  static Result Apply(const Arguments& args, Parameters<Parameter...>, Function function) {
    if (args.size() != sizeof...(Parameter)) {
      throw std::invalid_argument("The number of arguments is wrong");
    }
    return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
      return static_cast<Result>(function(Unpack<Parameter>(args[Index])...));
    }(std::index_sequence_for<Parameter...>{});
  }

  std::function<Result(const Arguments&)> method;
};

}  // namespace Utils::Conversion
