#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Data/Data.h"
#include "Engine/Data/MemberTable.h"

namespace Engine {

/// Finds what a reference in a file points at.
class Linker {
 public:
  using Filter = bool (*)(Tracked& candidate);

  /// The object at the path, or its first component, that the filter accepts. Fails if none does.
  virtual Tracked& Link(const Data& path, std::string_view typeName, Filter accepts) const = 0;

 protected:
  ~Linker() = default;
};

namespace Detail {

void ReadValue(const Data& data, bool& value, const Linker*);
void ReadValue(const Data& data, int& value, const Linker*);
void ReadValue(const Data& data, float& value, const Linker*);
void ReadValue(const Data& data, std::string& value, const Linker*);
void ReadValue(const Data& data, Vec2& value, const Linker*);
void ReadValue(const Data& data, Vec3& value, const Linker*);
void ReadValue(const Data& data, Vec4& value, const Linker*);
void ReadValue(const Data& data, Quat& value, const Linker*);
void ReadValue(const Data& data, Data& value, const Linker*);
[[noreturn]] void FailChoice(const Data& data, std::span<const std::string_view> choices);

template <class T>
void ReadValue(const Data& data, Ref<T>& value, const Linker* linker) {
  value = nullptr;
  if (!data) return;
  if (!linker) data.Fail("only a scene or a template can refer to an object");
  const auto accepts = [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
  value = dynamic_cast<T*>(&linker->Link(data, TypeName<T>(), accepts));
}

template <class T>
void ReadValue(const Data& data, std::optional<T>& value, const Linker* linker) {
  value.reset();
  if (data) Read(data, value.emplace(), linker);
}

template <class T>
void ReadValue(const Data& data, std::vector<T>& values, const Linker* linker) {
  values.clear();
  for (const Data& item : data.Items()) Read(item, values.emplace_back(), linker);
}

}  // namespace Detail

/// Fills a value from data, or fails with the file and line. It reads
/// - `bool`, `int`, `float`, `std::string`, `Data` itself, and an `enum class` by name;
/// - vectors as a list or one number for all, colours also as "#rrggbb" or "#rrggbbaa", and a
/// `Quat`
///   as three angles or one heading;
/// - a `Ref` as the path of an object;
/// - `std::optional`, `std::vector` and `OrderedMap` of any of these;
/// - a class with `static T FromData(const Data&)`, or else with `Describe(MemberTable&)`.
template <class T>
void Read(const Data& data, T& value, const Linker* linker) {
  if constexpr (requires { T::FromData(data); }) {
    value = T::FromData(data);
  } else if constexpr (requires(MemberTable& members) { value.Describe(members); }) {
    MemberTable::Of(value).Load(data, linker);
  } else if constexpr (std::is_enum_v<T>) {
    const auto named = EnumByName<T>(data.Text());
    if (!named) Detail::FailChoice(data, Detail::EnumNames<T>);
    value = *named;
  } else if constexpr (requires { typename T::mapped_type; }) {
    value.Clear();
    for (const auto& entry : data.Entries()) {
      typename T::key_type key{};
      Read(entry.Key, key, linker);
      Read(entry.Value, value[key], linker);
    }
  } else {
    Detail::ReadValue(data, value, linker);
  }
}

template <class T>
T Read(const Data& data) {
  T value{};
  Read(data, value);
  return value;
}

/// The fallback stands in for nothing, but not for a wrong value.
template <class T>
T ReadOr(const Data& data, T fallback) {
  return data ? Read<T>(data) : fallback;
}

}  // namespace Engine
