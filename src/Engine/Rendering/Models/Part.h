#pragma once

#include <optional>

#include "Engine/Data/Data.h"
#include "Engine/Rendering/Mesh.h"

namespace Engine {

/// A rough shape has fewer faces, and serves as a shadow.
enum class Fineness { Full, Rough };

struct PartColors {
  Color Top{1};
  /// The colour at its lowest point, when that differs.
  std::optional<Color> Foot;
  bool Glows = false;
};

/// The flat-shaded geometry of one shape of a model, around the point that places it.
Geometry BuildPart(const Data& part, const PartColors& colors, Fineness fineness);

}  // namespace Engine
