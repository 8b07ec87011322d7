#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <utility>

#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Ref.h"
#include "GameModel/Attributes/AttributeSheet.h"

namespace GameModel::Attributes {

/// Throws a `MissingError` that names the attribute, and the sheet and its actor if there is one.
[[noreturn]] void ThrowMissingAttribute(std::string_view id, const AttributeSheet* sheet);

/// What a lookup found. It may be kept, and keeps its attribute alive. When the sheet has no such
/// attribute it tests false, and using it throws an error that says what was missing where.
template <class Attribute>
class AttributeHandle {
 public:
  AttributeHandle() = default;
  explicit AttributeHandle(std::shared_ptr<Attribute> found) : attribute(std::move(found)) {}
  AttributeHandle(std::string_view missingId, const AttributeSheet& sheet)
      : missingId(missingId), searched(sheet) {}

  explicit operator bool() const { return attribute != nullptr; }
  Attribute* operator->() const { return &Require(); }
  Attribute& operator*() const { return Require(); }
  Attribute& Require() const {
    if (!attribute) ThrowMissingAttribute(missingId, searched.Get());
    return *attribute;
  }

  float ValueOr(float fallback) const
    requires std::same_as<Attribute, FloatAttribute>
  {
    return attribute ? attribute->Value() : fallback;
  }

  std::string_view ValueOr(std::string_view fallback) const
    requires std::same_as<Attribute, StringAttribute>
  {
    return attribute ? std::string_view(attribute->Value) : fallback;
  }

 private:
  std::shared_ptr<Attribute> attribute;
  std::string_view missingId;
  Engine::Ref<const AttributeSheet> searched;
};

using FloatHandle = AttributeHandle<FloatAttribute>;
using StringHandle = AttributeHandle<StringAttribute>;
using SetHandle = AttributeHandle<SetAttribute>;

/// Looks one attribute up in any sheet, among those of its own kind: `Movement_Speed(sheet)`. The
/// id is hashed by the compiler, and a lookup allocates nothing.
template <class Attribute, AttributeMap<Attribute> AttributeSheet::*Kind>
class AttributeAccessor {
 public:
  consteval explicit AttributeAccessor(const char* id) : id(id) {}

  constexpr std::string_view Id() const { return id.text; }

  AttributeHandle<Attribute> operator()(const AttributeSheet& sheet) const {
    if (const auto* found = (sheet.*Kind).Find(id)) return AttributeHandle<Attribute>(*found);
    return {id.text, sheet};
  }

  /// Throws when there is no sheet.
  AttributeHandle<Attribute> operator()(const Sheet& sheet) const {
    if (!sheet) ThrowMissingAttribute(id.text, nullptr);
    return (*this)(*sheet);
  }

 private:
  Engine::HashedText id;
};

using FloatAccessor = AttributeAccessor<FloatAttribute, &AttributeSheet::Floats>;
using StringAccessor = AttributeAccessor<StringAttribute, &AttributeSheet::Strings>;
using SetAccessor = AttributeAccessor<SetAttribute, &AttributeSheet::Sets>;

}  // namespace GameModel::Attributes
