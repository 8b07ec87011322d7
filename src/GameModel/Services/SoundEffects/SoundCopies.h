#pragma once

#include <string>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Ref.h"

namespace GameModel::Services::SoundEffects {

/// Copies of one clip that start together would add up to a crack louder than any of them, past
/// the mix's headroom: a chain of barrels goes off in one frame, and a squad fires in one. So of
/// the copies that start within `TogetherSeconds` of the one that sounds, one is heard: the nearest
/// to the listener, or at equal distance the loudest, or at equal loudness the first. The player's
/// own shot, which is nearest, is never lost to a guard's. Only the ears are spared: whoever asked
/// for a copy that is not heard still made his noise, and guards still hear it.
class SoundCopies {
 public:
  /// Longer than a frame at 30 frames a second, so that the copy of the frame after is merged at
  /// every rate, and shorter than the quickest gun's interval, so that one gun's shots are each
  /// heard.
  static constexpr float TogetherSeconds = 0.04F;

  /// The source has just started its clip, `distance` metres from the listener. Stops either it
  /// or the copy that it would stack on.
  void Started(Engine::AudioSource& source, float distance);

 private:
  struct Copy {
    Engine::Ref<Engine::AudioSource> source;
    /// On the engine's unscaled clock, which the sound itself follows.
    float time = 0;
    float distance = 0;
    float volume = 0;
  };

  /// Whether the copy just started wins over the one that sounds.
  static bool Wins(const Copy& started, const Copy& sounding);

  /// The latest heard copy of each clip.
  Engine::OrderedMap<std::string, Copy> heard;
};

}  // namespace GameModel::Services::SoundEffects
