#pragma once

#include <map>
#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Data/Data.h"

namespace Engine {

/// The named colours of a model. Wherever a palette is written, the name of a model may stand for
/// that model's palette.
class Palette {
 public:
  /// With these colours added, or put in the place of its own.
  Palette Overridden(const Data& entries) const;
  /// With those of these colours that it does not have yet.
  Palette Completed(const Data& entries) const;

  /// A colour, or the name of one of its colours.
  Color Resolve(const Data& color) const;

  /// Equal for equal palettes.
  std::string Key() const;

 private:
  std::map<std::string, Color> colors;
};

}  // namespace Engine
