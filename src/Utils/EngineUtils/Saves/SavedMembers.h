#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

#include "Utils/EngineUtils/Saves/CustomContractResolver.h"
#include "Utils/EngineUtils/Saves/JsonValue.h"

namespace Utils::EngineUtils::Saves {

/// The stored form of a record, for writing and reading alike. A record lists its members once:
///
///     void DescribeSaved(SavedMembers& members) {
///       members.Required("items", items);
///       members.Member("MaxLevel", MaxLevel);
///     }
///
/// A member is a `bool`, `int`, `float`, `std::string`, another record, or a `std::optional`,
/// `std::shared_ptr`, `std::vector`, `OrderedSet` or `OrderedMap` of these.
///
/// Reading fills what the record's constructor made: a member that the text lacks keeps its value,
/// unknown members are ignored, and a map takes the stored pairs on top of its own. A stored null
/// empties a text or an optional, but never removes an object, and a null item of a map or list is
/// dropped, so that nobody meets an empty pointer later.
class SavedMembers {
 public:
  /// Ignores what cannot be assigned to.
  template <class T>
  void Member(std::string_view name, T&& value) {
    if constexpr (CustomContractResolver::ShouldSerialize<T>) {
      if (written) {
        written->emplace_back(name, ToJson(value));
      } else if (const JsonValue* member = stored->Find(name)) {
        ReadMember(name, *member, value);
      }
    }
  }

  /// A text in which this member is missing or null cannot be read.
  template <class T>
  void Required(std::string_view name, T& value) {
    if (stored) RequirePresent(name, stored->Find(name));
    Member(name, value);
  }

  /// The same, for a member whose name differs from another's only in case.
  template <class T>
  void RequiredAsSpelled(std::string_view name, T& value) {
    if (stored) RequirePresent(name, stored->FindExactly(name));
    Member(name, value);
  }

  /// True while the record is being read, for one that tidies itself up afterwards.
  bool Reading() const { return stored != nullptr; }

  template <class T>
  static JsonValue ToJson(const T& value);

  /// Throws a `JsonError` that names the member which does not fit.
  template <class T>
  static void FromJson(const JsonValue& json, T& value);

 private:
  SavedMembers(JsonValue::Object* written, const JsonValue* stored)
      : written(written), stored(stored) {}

  template <class T>
  static void ReadMember(std::string_view name, const JsonValue& json, T& value) {
    try {
      FromJson(json, value);
    } catch (const JsonError& failure) {
      throw JsonError(std::string(name) + ": " + failure.what());
    }
  }

  template <class Collection>
  static void ReadItems(const JsonValue& json, Collection& items);

  static std::string KeyToText(const std::string& key) { return key; }
  static std::string KeyToText(int key) { return std::to_string(key); }
  static void KeyFromText(const std::string& text, std::string& key) { key = text; }
  static void KeyFromText(const std::string& text, int& key);

  static void RequirePresent(std::string_view name, const JsonValue* member);

  JsonValue::Object* written;
  const JsonValue* stored;
};

template <class T>
concept SavedRecord = requires(T& record, SavedMembers& members) { record.DescribeSaved(members); };

template <class T>
JsonValue SavedMembers::ToJson(const T& value) {
  if constexpr (SavedRecord<T>) {
    JsonValue::Object object;
    SavedMembers members(&object, nullptr);
    const_cast<T&>(value).DescribeSaved(members);  // Writing changes nothing.
    return {std::move(object)};
  } else if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
    return {value};
  } else if constexpr (std::same_as<T, int>) {
    return {std::int64_t{value}};
  } else if constexpr (std::same_as<T, float>) {
    return JsonValue::FromFloat(value);
  } else if constexpr (requires { typename T::mapped_type; }) {
    JsonValue::Object object;
    for (const auto& [key, item] : value) object.emplace_back(KeyToText(key), ToJson(item));
    return {std::move(object)};
  } else if constexpr (std::ranges::range<T>) {
    JsonValue::Array array;
    for (const auto& item : value) array.push_back(ToJson(item));
    return {std::move(array)};
  } else {
    return value ? ToJson(*value) : JsonValue{};
  }
}

template <class T>
void SavedMembers::FromJson(const JsonValue& json, T& value) {
  if constexpr (std::same_as<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::same_as<T, int>) {
    value = json.AsInt();
  } else if constexpr (std::same_as<T, float>) {
    value = json.AsFloat();
  } else if constexpr (std::same_as<T, std::string>) {
    value = json.IsNull() ? std::string() : json.AsText();
  } else if constexpr (requires { value.has_value(); }) {
    value.reset();
    if (!json.IsNull()) FromJson(json, value.emplace());
  } else if (json.IsNull()) {
    return;
  } else if constexpr (SavedRecord<T>) {
    SavedMembers members(nullptr, &json);
    value.DescribeSaved(members);
  } else if constexpr (std::ranges::range<T>) {
    ReadItems(json, value);
  } else {
    if (!value) value = std::make_shared<typename T::element_type>();
    FromJson(json, *value);
  }
}

template <class Collection>
void SavedMembers::ReadItems(const JsonValue& json, Collection& items) {
  if constexpr (requires { typename Collection::mapped_type; }) {
    for (const auto& [name, member] : json.AsObject()) {
      if (member.IsNull()) continue;
      typename Collection::key_type key{};
      typename Collection::mapped_type item{};
      KeyFromText(name, key);
      ReadMember(name, member, item);
      items.Set(key, std::move(item));
    }
  } else {
    for (const JsonValue& element : json.AsArray()) {
      if (element.IsNull()) continue;
      typename Collection::value_type item{};
      FromJson(element, item);
      if constexpr (requires { items.Add(item); }) {
        items.Add(item);
      } else {
        items.push_back(std::move(item));
      }
    }
  }
}

/// The compact JSON text of a record, or of anything else that a record may hold.
template <class T>
std::string Serialize(const T& value) {
  return SavedMembers::ToJson(value).ToText();
}

/// Reads a text into a value. After a `JsonError` the value may be half filled.
template <class T>
void Deserialize(std::string_view text, T& value) {
  SavedMembers::FromJson(JsonValue::Parse(text), value);
}

}  // namespace Utils::EngineUtils::Saves
