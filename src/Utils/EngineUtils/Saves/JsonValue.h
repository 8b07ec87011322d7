#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>
#include "Utils/EngineUtils/Saves/CustomContractResolver.h"

namespace Utils::EngineUtils::Saves {

/// A text is no JSON, or does not fit the record that it is read into.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A JSON tree. Members keep their order.
struct JsonValue {
  struct Member;
  using Array = std::vector<JsonValue>;
  using Object = std::vector<Member>;

  /// Bytes that are no UTF-8 read as U+FFFD, and what follows the document is left out; each
  /// such mend is added to `mends` where it is given.
  static JsonValue Parse(std::string_view text,
                         const SerializerSettings& settings = CustomContractResolver::Settings,
                         std::vector<std::string>* mends = nullptr);
  /// The number with the float's shortest digits: 0.1, not 0.10000000149. It must be finite.
  static JsonValue FromFloat(float number);

  /// Compact: no blanks, no line breaks.
  std::string ToText() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(Value); }

  /// Each throws a `JsonError` for a value of another kind, or one that does not fit.
  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;
  const std::string& AsText() const;
  const Array& AsArray() const;
  const Object& AsObject() const;

  /// The member of exactly this name, else the first that differs only in case, else null.
  const JsonValue* Find(std::string_view name) const;
  const JsonValue* FindExactly(std::string_view name) const;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> Value;
};

struct JsonValue::Member {
  Member(std::string_view name, JsonValue&& value) : Name(name), Value(std::move(value)) {}

  std::string Name;
  JsonValue Value;
};

}  // namespace Utils::EngineUtils::Saves
