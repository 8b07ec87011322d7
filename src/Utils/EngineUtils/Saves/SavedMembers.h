#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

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
///
/// One damaged value costs only itself: a member of the wrong kind, out of its range, or null where
/// no null belongs, is read as if the text lacked it, and is listed among the damages; so is an
/// item of a map or a list, which is then left out. A required member that is missing or null costs
/// the smallest member around it that is not required itself. Only a text that is no object where
/// a record stands at its top fails the whole reading, and so does a required member that the top
/// record lacks. Required members come first in a record, so that one that is missing leaves the
/// record untouched.
class SavedMembers {
 public:
  /// What could not be read, one line for each member, by its path: "Session.Hearts: expected a
  /// whole number".
  using Damages = std::vector<std::string>;

  /// Ignores what cannot be assigned to.
  template <class T>
  void Member(std::string_view name, T&& value) {
    if constexpr (CustomContractResolver::ShouldSerialize<T>) {
      if (written) {
        written->emplace_back(name, ToJson(value));
      } else if (const JsonValue* member = stored->Find(name)) {
        ReadMember(*member, value, reading->Into(name));
      }
    }
  }

  /// A record in which this member is missing or null reads as missing.
  template <class T>
  void Required(std::string_view name, T& value) {
    if (stored) RequirePresent(name, stored->Find(name));
    ReadRequired(name, value);
  }

  /// The same, for a member whose name differs from another's only in case. Where the text lacks
  /// this spelling, a member that is spelled otherwise stands in for it, and the damage is named.
  template <class T>
  void RequiredAsSpelled(std::string_view name, T& value) {
    if (stored && !Present(stored->FindExactly(name))) {
      const JsonValue* standIn = OtherSpelling(name);
      RequirePresent(name, standIn);
      Reject(name, "is missing, and another spelling stands in");
      ReadMember(*standIn, value, reading->Into(name), Need::Required);
    } else {
      ReadRequired(name, value);
    }
  }

  /// True while the record is being read, for one that tidies itself up afterwards.
  bool Reading() const { return stored != nullptr; }

  /// While reading: a member that was read lies out of its range. The record has set it back to
  /// the value that a new record has.
  void Reject(std::string_view name, std::string_view reason) const;

  template <class T>
  static JsonValue ToJson(const T& value);

  /// Reads what can be read, and answers what could not. Throws a `JsonError` when the whole
  /// reading fails.
  template <class T>
  static Damages FromJson(const JsonValue& json, T& value) {
    Damages damages;
    FromJson(json, value, Place{&damages, ""});
    return damages;
  }

 private:
  /// Where in the text a reading stands, and where it notes what it cannot read.
  struct Place {
    Place Into(std::string_view name) const;

    Damages* damages;
    std::string path;
  };

  /// A required member is missing: this costs the member around it that is not required itself.
  class MissingMember : public JsonError {
   public:
    using JsonError::JsonError;
  };

  SavedMembers(JsonValue::Object* written, const JsonValue* stored, const Place* reading)
      : written(written), stored(stored), reading(reading) {}

  template <class T>
  static void FromJson(const JsonValue& json, T& value, const Place& place);

  template <class T>
  void ReadRequired(std::string_view name, T& value) {
    if (stored) {
      ReadMember(*stored->Find(name), value, reading->Into(name), Need::Required);
    } else {
      Member(name, value);
    }
  }

  enum class Need { Optional, Required };

  /// False when the value could not be read, and is as it was. Each failure is caught where it
  /// happens, before the value has been touched, so nothing is left half read.
  template <class T>
  static bool ReadMember(const JsonValue& json, T& value, const Place& place,
                         Need need = Need::Optional) {
    return Attempt(
        place, [&] { FromJson(json, value, place); }, need);
  }

  /// Notes a failure of the step among the damages, but for a missing member inside a required
  /// one, which costs what lies around both.
  template <class Step>
  static bool Attempt(const Place& place, Step step, Need need = Need::Optional) {
    try {
      step();
      return true;
    } catch (const MissingMember& failure) {
      if (need == Need::Required) throw;
      place.damages->push_back(place.path + ": " + failure.what());
      return false;
    } catch (const JsonError& failure) {
      place.damages->push_back(place.path + ": " + failure.what());
      return false;
    }
  }

  template <class Collection>
  static void ReadItems(const JsonValue& json, Collection& items, const Place& place);

  static std::string KeyToText(const std::string& key) { return key; }
  static std::string KeyToText(int key) { return std::to_string(key); }
  static void KeyFromText(const std::string& text, std::string& key) { key = text; }
  static void KeyFromText(const std::string& text, int& key);

  static bool Present(const JsonValue* member) { return member && !member->IsNull(); }
  /// While reading: the first member that is not null and whose name differs only in case.
  const JsonValue* OtherSpelling(std::string_view name) const;
  static void RequirePresent(std::string_view name, const JsonValue* member);

  JsonValue::Object* written;
  const JsonValue* stored;
  const Place* reading;
};

template <class T>
concept SavedRecord = requires(T& record, SavedMembers& members) { record.DescribeSaved(members); };

template <class T>
JsonValue SavedMembers::ToJson(const T& value) {
  if constexpr (SavedRecord<T>) {
    JsonValue::Object object;
    SavedMembers members(&object, nullptr, nullptr);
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
void SavedMembers::FromJson(const JsonValue& json, T& value, const Place& place) {
  if constexpr (std::same_as<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::same_as<T, int>) {
    value = json.AsInt();
  } else if constexpr (std::same_as<T, float>) {
    value = json.AsFloat();
  } else if constexpr (std::same_as<T, std::string>) {
    value = json.IsNull() ? std::string() : json.AsText();
  } else if constexpr (requires { value.has_value(); }) {
    if (json.IsNull()) {
      value.reset();
    } else {
      auto read = value.value_or(typename T::value_type{});
      FromJson(json, read, place);
      value = std::move(read);
    }
  } else if (json.IsNull()) {
    throw JsonError("is null");
  } else if constexpr (SavedRecord<T>) {
    json.AsObject();
    SavedMembers members(nullptr, &json, &place);
    value.DescribeSaved(members);
  } else if constexpr (std::ranges::range<T>) {
    ReadItems(json, value, place);
  } else {
    auto read = value ? value : std::make_shared<typename T::element_type>();
    FromJson(json, *read, place);
    value = std::move(read);
  }
}

template <class Collection>
void SavedMembers::ReadItems(const JsonValue& json, Collection& items, const Place& place) {
  if constexpr (requires { typename Collection::mapped_type; }) {
    for (const auto& [name, member] : json.AsObject()) {
      const Place itemPlace = place.Into(name);
      typename Collection::key_type key{};
      typename Collection::mapped_type item{};
      const bool keyRead = Attempt(itemPlace, [&] { KeyFromText(name, key); });
      if (!keyRead || !ReadMember(member, item, itemPlace)) continue;
      items.Set(key, std::move(item));
    }
  } else {
    const auto& elements = json.AsArray();
    for (std::size_t index = 0; index < elements.size(); ++index) {
      typename Collection::value_type item{};
      if (!ReadMember(elements[index], item, place.Into(std::to_string(index)))) continue;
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

/// Reads a text into a value, and answers what could not be read. After a `JsonError` the value
/// may be half filled.
template <class T>
SavedMembers::Damages Deserialize(std::string_view text, T& value) {
  return SavedMembers::FromJson(JsonValue::Parse(text), value);
}

}  // namespace Utils::EngineUtils::Saves
