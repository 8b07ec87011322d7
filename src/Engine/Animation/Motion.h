#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Pose.h"

namespace Engine {

/// A value by which code steers an animator. A switch or a trigger is 0 or 1.
struct AnimatorParameter {
  /// Fails when there is none of that name.
  static std::size_t IndexOf(std::span<const AnimatorParameter> parameters, const Data& name);

  std::string Name;
  float Value = 0;
  bool IsTrigger = false;
};

/// A clip bound to an object, or a blend of motions along a parameter. Blended clips keep in step:
/// all are at the same phase, which goes from 0 to 1 over each one's length.
class Motion {
 public:
  using Parameters = std::span<const AnimatorParameter>;

  /// Reads a clip's name, a clip in place, or `{by: Parameter, blend: [[value, motion], ...]}`.
  /// Nothing makes a motion that moves nothing.
  Motion(const Data& data, Parameters parameters, Pose& pose, SceneObject& root);

  /// The first, in a blend.
  const AnimationClip& Clip() const { return clip ? *clip : blend.front().Clip(); }
  /// Phase for each second; 0 for a motion of no length.
  float Rate(Parameters parameters) const;
  void Mix(Parameters parameters, Pose& pose, float phase, float weight) const;

 private:
  /// Calls with each clip that shows and its share.
  template <class Visit>
  void ForEachClip(Parameters parameters, float weight, const Visit& visit) const;

  std::shared_ptr<const AnimationClip> clip;
  Pose::Binding binding;
  std::size_t parameter = 0;
  std::vector<float> thresholds;
  std::vector<Motion> blend;
};

/// Motions of which one is current, while those that came before it fade out.
class MotionMixer {
 public:
  void Add(Motion motion);
  std::size_t Count() const { return slots.size(); }
  const Motion& At(std::size_t index) const { return slots[index].motion; }

  std::size_t Current() const { return current; }
  /// Makes a motion current, from a phase, over a fade of so many seconds.
  void Start(std::size_t index, float fade, float phase = 0);
  void Advance(Motion::Parameters parameters, float seconds);
  void Mix(Motion::Parameters parameters, Pose& pose) const;

  /// The current motion has played through once.
  bool ReachedEnd() const { return reachedEnd; }
  /// Time alone will change nothing more.
  bool AtRest() const;

 private:
  struct Slot {
    Motion motion;
    float phase = 0;
    float weight = 0;
  };

  void SetCurrentWeight(float weight);

  std::vector<Slot> slots;
  std::size_t current = 0;
  float fadeSeconds = 0;
  bool reachedEnd = false;
};

}  // namespace Engine
