#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/Animated.h"
#include "Engine/Animation/Motion.h"
#include "Engine/Animation/Pose.h"
#include "Engine/Data/Data.h"

namespace Engine {

/// Plays one of its `clips` at a time on its own object; the first is its default clip. What a
/// clip has moved stays where the clip left it.
///
/// A player that is not running jumps to the end of its clip, so that nobody waits for it for ever
/// and no panel is left half faded.
class ClipPlayer final : public Animated {
 public:
  /// Plays the default clip whenever the player is enabled.
  bool PlayAutomatically = false;

  /// Starts a clip from its beginning; no name means the default clip. An unknown name logs a
  /// warning, changes nothing and answers false.
  bool Play(std::string_view clipName = {}) { return CrossFade(clipName, 0); }
  bool CrossFade(std::string_view clipName, float fadeSeconds);
  void Stop() { playing = false; }
  bool IsPlaying() const { return playing; }

  std::vector<std::string> ClipNames() const;
  /// Null when it has no clips.
  const AnimationClip* DefaultClip() const;
  /// Stops, and poses the object as the default clip has it after so many seconds.
  void Sample(float time);

  void Describe(MemberTable& members) override;

 private:
  void OnLink() override;
  void OnEnable() override;
  void OnDisable() override;
  void Animate(float seconds) override;

  void StopAt(std::size_t clip, float phase);
  void WritePose();

  std::vector<Data> clips;
  Pose pose;
  MotionMixer mixer;
  bool playing = false;
};

}  // namespace Engine
