/*
 * Converts between JSON text and a tree of its own, with a JSON library doing the parsing and
 * printing in between. Reading mends the text, parses it under a depth limit and copies the result
 * into the tree; writing goes the other way through a visitor. The typed accessors then check kind
 * and range, so a value that does not fit ends in a `JsonError` and is not silently converted.
 */
#include "Utils/EngineUtils/Saves/JsonValue.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "Engine/Data/JsonText.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace Utils::EngineUtils::Saves {
namespace {

using LibraryJson = nlohmann::ordered_json;

// Recurses once per level of nesting, so it relies on `Parse` having refused texts that are too
// deep.
JsonValue FromLibrary(const LibraryJson& json) {
  if (json.is_boolean()) return {json.get<bool>()};
  if (json.is_string()) return {json.get<std::string>()};
  if (json.is_number()) {
    const auto number = json.get<double>();
    // The library also holds unsigned integers too large for `std::int64_t`. From 2^62 on, a
    // number is kept as a double, so the conversion below cannot overflow.
    const bool whole = json.is_number_integer() && std::abs(number) < 0x1p62;
    return whole ? JsonValue{json.get<std::int64_t>()} : JsonValue{number};
  }
  if (json.is_array()) {
    JsonValue::Array items;
    for (const LibraryJson& item : json) items.push_back(FromLibrary(item));
    return {std::move(items)};
  }
  if (json.is_object()) {
    JsonValue::Object members;
    for (const auto& [name, value] : json.items()) members.emplace_back(name, FromLibrary(value));
    return {std::move(members)};
  }
  // What is left is null, which the tree holds as `std::monostate`.
  return {};
}

// Visits a value and calls itself for nested ones. The overloads for null, lists and objects match
// exactly and so win over the generic one for scalars.
struct ToLibrary {
  LibraryJson operator()(std::monostate) const { return nullptr; }
  LibraryJson operator()(const auto& scalar) const { return scalar; }
  LibraryJson operator()(const JsonValue::Array& items) const {
    LibraryJson json = LibraryJson::array();
    for (const JsonValue& item : items) json.push_back(std::visit(*this, item.Value));
    return json;
  }
  LibraryJson operator()(const JsonValue::Object& members) const {
    LibraryJson json = LibraryJson::object();
    // Assigning by name means that a repeated name is written once, in its first place and with
    // its last value.
    for (const auto& [name, member] : members) json[name] = std::visit(*this, member.Value);
    return json;
  }
};

// The reference points into the given value and must not outlive it.
template <class Kind>
const Kind& ExpectKind(const JsonValue& json, std::string_view description) {
  const Kind* value = std::get_if<Kind>(&json.Value);
  if (!value) throw JsonError(fmt::format("expected {}", description));
  return *value;
}

template <class Number>
double ExpectNumberWithin(const JsonValue& json) {
  const auto* whole = std::get_if<std::int64_t>(&json.Value);
  const double number = whole ? static_cast<double>(*whole) : ExpectKind<double>(json, "a number");
  using Limits = std::numeric_limits<Number>;
  // `lowest()` is needed because `min()` of a float is its smallest positive normal value. For an
  // int, 3000000000 is refused here; for a float, 1e39 is.
  if (number < Limits::lowest() || number > Limits::max()) {
    throw JsonError(fmt::format("{} is out of range", number));
  }
  return number;
}

}  // namespace

JsonValue JsonValue::Parse(std::string_view text, const SerializerSettings& settings,
                           std::vector<std::string>* mends) {
  const Engine::MendedJson mended = Engine::MendJson(text);
  // Reported before parsing, so the caller learns of the mends even when the parse then throws.
  if (mends) mends->insert(mends->end(), mended.Mends.begin(), mended.Mends.end());
  const auto limitDepth = [&](int depth, LibraryJson::parse_event_t, LibraryJson&) {
    // Thrown while the library is still parsing, before any recursion over the tree. It is no
    // library exception, so it passes the catch below unchanged.
    if (depth > settings.MaxDepth) throw JsonError("the text is nested too deep");
    return true;
  };
  try {
    return FromLibrary(LibraryJson::parse(mended.Text, limitDepth));
  } catch (const LibraryJson::exception& failure) {
    // Translated so that callers need to know just one type of error.
    throw JsonError(failure.what());
  }
}

JsonValue JsonValue::FromFloat(float number) {
  if (!std::isfinite(number)) throw JsonError(fmt::format("JSON cannot hold {}", number));
  const std::string digits = fmt::format("{}", number);
  // Going through the shortest digits picks the double nearest to the decimal text. A plain cast
  // would keep the float's binary error and print it as extra digits.
  double widened = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), widened);
  return {widened};
}

std::string JsonValue::ToText() const {
  // With the `replace` handler, bytes that are not UTF-8 become U+FFFD; the default handler would
  // throw and lose the whole text.
  return std::visit(ToLibrary(), Value).dump(-1, ' ', false, LibraryJson::error_handler_t::replace);
}

bool JsonValue::AsBool() const { return ExpectKind<bool>(*this, "true or false"); }

int JsonValue::AsInt() const {
  // The range is checked before the cast, since casting a double that does not fit an int is
  // undefined. A stored 7.0 reads as 7, while 7.5 throws.
  const double number = ExpectNumberWithin<int>(*this);
  if (number != std::trunc(number)) throw JsonError("expected a whole number");
  return static_cast<int>(number);
}

float JsonValue::AsFloat() const { return static_cast<float>(ExpectNumberWithin<float>(*this)); }

const std::string& JsonValue::AsText() const { return ExpectKind<std::string>(*this, "a text"); }

const JsonValue::Array& JsonValue::AsArray() const { return ExpectKind<Array>(*this, "a list"); }

const JsonValue::Object& JsonValue::AsObject() const {
  return ExpectKind<Object>(*this, "an object");
}

const JsonValue* JsonValue::Find(std::string_view name) const {
  // The exact pass covers all members first, so "name" is found even behind an earlier "Name".
  if (const JsonValue* exact = FindExactly(name)) return exact;
  for (const auto& [key, member] : AsObject()) {
    if (StringExtensions::StringUtils::EqualsIgnoreCase(key, name)) return &member;
  }
  return nullptr;
}

const JsonValue* JsonValue::FindExactly(std::string_view name) const {
  // Throws when this value is no object, so null means just that the name is absent. The pointer
  // leads into the member list and is invalid once that list reallocates.
  for (const auto& [key, member] : AsObject()) {
    if (key == name) return &member;
  }
  return nullptr;
}

}  // namespace Utils::EngineUtils::Saves
