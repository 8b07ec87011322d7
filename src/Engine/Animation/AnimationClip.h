#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Keyframes.h"
#include "Engine/Data/Data.h"

namespace Engine {

/// Keyed changes to the transforms and fields at and below one object. It belongs to no object:
/// a `ClipPlayer` or an `Animator` plays it on its own.
struct AnimationClip {
  struct Track {
    std::string Path;       ///< Below the animated object; empty for that object itself.
    std::string Component;  ///< A class name; empty for the transform.
    std::string Property;
    Vec4 Axes{1};           ///< 1 for each number of the property that the track moves.
    bool Relative = false;  ///< Its values are added to the property's own.
    Keyframes Keys;
    Data Source;  ///< Blamed when an object lacks what the track moves.
  };

  /// From the name of a file under "animations", which is parsed once for each world, or from a
  /// clip written in place.
  static std::shared_ptr<const AnimationClip> Load(const Data& nameOrClip);

  std::string Name;
  float Length = 0;  ///< In seconds.
  bool Loop = false;
  std::vector<Track> Tracks;
};

}  // namespace Engine
