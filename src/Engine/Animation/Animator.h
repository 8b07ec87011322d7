#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/Animated.h"
#include "Engine/Animation/AnimatorLayer.h"
#include "Engine/Animation/Pose.h"
#include "Engine/Data/Data.h"

namespace Engine {

/// Poses its object by the layers of states in its `controller`, which code steers through
/// parameters. Each layer starts over when the animator is enabled; the parameters keep their
/// values. An unknown parameter or state throws a `MissingError`.
///
/// Nothing is posed while all layers are at rest. With a `cullRadius`, nothing is posed either
/// while all within that distance is out of the camera's view, though time goes on: hang nothing
/// that decides the game on such a rig.
class Animator final : public Animated {
 public:
  /// A value that is not finite counts as 0.
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const { return parameters[IndexOf(name)].Value; }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  /// It stays set until a transition uses it up.
  void SetTrigger(std::string_view name) { SetBool(name, true); }

  /// Starts a state at once, in the first layer that has it.
  void Play(std::string_view state);
  const std::string& CurrentState(std::size_t layer = 0) const {
    return layers.at(layer).CurrentState();
  }

  void Describe(MemberTable& members) override;

 private:
  void OnLink() override;
  void OnEnable() override;
  void Animate(float seconds) override;

  std::size_t IndexOf(std::string_view parameter) const;
  bool IsCulled() const;
  void WritePose();

  Data controller;
  float cullRadius = 0;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;
  Pose pose;
  bool poseIsStale = true;
};

}  // namespace Engine
