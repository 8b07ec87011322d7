#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/Motion.h"

namespace Engine {

/// One state machine of an animator. It starts in its first state.
class AnimatorLayer {
 public:
  AnimatorLayer(const Data& data, Motion::Parameters parameters, Pose& pose, SceneObject& root);

  void Restart() { mixer.Start(0, 0); }
  /// False when it has no such state.
  bool Play(std::string_view state);
  const std::string& CurrentState() const { return stateNames[mixer.Current()]; }

  /// Takes the first transition that is open, using up its trigger, and lets time pass. False when
  /// the layer was at rest and stays so.
  bool Advance(std::span<AnimatorParameter> parameters, float seconds);
  void Mix(Motion::Parameters parameters, Pose& pose) const { mixer.Mix(parameters, pose); }

 private:
  struct Transition {
    std::optional<std::size_t> from;  ///< None for any state.
    std::size_t to = 0;
    std::optional<std::size_t> parameter;  ///< None waits for the end of the motion.
    bool wanted = true;
    float fade = 0;
  };

  std::optional<std::size_t> FindState(std::string_view name) const;
  std::size_t StateNamedBy(const Data& name) const;
  Transition ParseTransition(const Data& data, Motion::Parameters parameters) const;
  bool IsOpen(const Transition& transition, Motion::Parameters parameters) const;

  std::vector<std::string> stateNames;
  std::vector<Transition> transitions;
  MotionMixer mixer;
};

}  // namespace Engine
