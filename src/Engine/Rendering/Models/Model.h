#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Data/Data.h"
#include "Engine/Rendering/Mesh.h"

namespace Engine {

/// The meshes made from a file of coloured shapes; docs/formats/rendering.md has the format.
class Model {
 public:
  /// All that moves with one bone, in the space of that bone. Any of its meshes may be empty.
  struct Section {
    std::string Bone;  ///< Empty for the parts that name none.
    Mesh Solid;
    Mesh Translucent;
    Mesh Shadow;  ///< A cheaper outline of the solid mesh.
  };

  /// The source is the name of a file under "models", or a model written in place. The palette, if
  /// any, replaces colours by name. Each file is built once for each palette. Throws a `DataError`.
  static std::shared_ptr<const Model> Load(const Data& source, const Data& palette = {});

  std::vector<std::unique_ptr<Section>> Sections;
  Bounds LocalBounds;
};

}  // namespace Engine
