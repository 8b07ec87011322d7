#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace Engine {

class Component;
class SceneObject;

/// The properties that some clips move on one object, and the values being mixed for them.
/// To pose the object: `Reset`, `Mix` the clips of each layer with `NextLayer` between, and write.
class Pose {
 public:
  /// The channel of each of a clip's tracks.
  using Binding = std::vector<std::size_t>;

  /// Finds what the clip moves, and takes the present values as those at rest. A track that finds
  /// nothing throws a `DataError`.
  Binding Bind(const AnimationClip& clip, SceneObject& root);

  void Reset();
  /// The weights within a layer add up to at most 1; the remainder shows the layers beneath.
  void Mix(const AnimationClip& clip, const Binding& binding, float time, float weight);
  void NextLayer();

  /// Leaves alone what no clip has moved since `Reset`.
  void WriteMixed() const;
  /// Puts back to rest what no clip has moved since `Reset`.
  void WriteAll() const;

 private:
  enum class Kind { Position, Rotation, Scale, Field };

  struct Channel {
    Vec4 Read() const;
    void Write(Vec4 axes) const;

    Ref<Component> owner;
    Kind kind = Kind::Field;
    std::span<float> field;
    Quat restRotation = NoRotation;  ///< A rotation's angles count from here.
    Vec4 rest{0};
    Vec4 beneath{0};
    Vec4 value{0};
    Vec4 boundAxes{0};
    Vec4 mixedAxes{0};
  };

  static Channel FindChannel(const AnimationClip::Track& track, SceneObject& root);

  std::vector<Channel> channels;
};

}  // namespace Engine
