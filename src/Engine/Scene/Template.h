#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Data/Data.h"

namespace Engine {

class SceneObject;

/// An object with its components and children, as a file under "templates" describes it, from which
/// copies are made. As a field it is written as a template's name, or as an object in place.
class Template {
 public:
  /// No template: it tests false, and copying it throws a `MissingError`.
  Template() = default;

  /// No template when there is no such file.
  static Template Find(std::string_view name);
  static Template FromData(const Data& data);

  explicit operator bool() const { return source != nullptr; }
  /// The name that its copies get; empty for no template.
  std::string Name() const;

  /// A copy, active unless the file says otherwise, with the file's pose as its local one. Without
  /// a parent it goes under `Scenes::Persistent()`. A wrong file throws a `DataError`.
  SceneObject& Instantiate(SceneObject* parent = nullptr) const;

  /// The same, left inactive: it wakes when it is first activated, after it has been placed, say.
  SceneObject& InstantiateInactive(SceneObject* parent = nullptr) const;

 private:
  struct Source;

  std::shared_ptr<Source> source;
};

}  // namespace Engine
