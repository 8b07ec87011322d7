#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Data/Data.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Engine {

struct ComponentBlueprint {
  Data Key;  ///< Its class, with a number when it is a second one.
  ComponentRegistry::Factory Create = nullptr;
  Data Fields;
  bool Enabled = true;
};

/// An object as a file describes it, with every template, param and override worked in.
struct Blueprint {
  /// Reads an object, or the bare name of a template.
  static Blueprint FromData(const Data& data);

  /// Lays each value of a map over the descendant whose path ends as its key.
  void Override(const Data& overrides);

  std::string Name = "Object";
  Vec3 Position{0};
  Quat Rotation = NoRotation;
  Vec3 Scale{1};
  bool Active = true;
  int Layer = 0;
  std::string Tag;
  /// The file and line of each layer that went into it, the topmost first.
  std::string Origin;
  std::vector<ComponentBlueprint> Components;
  std::vector<Blueprint> Children;
};

}  // namespace Engine
