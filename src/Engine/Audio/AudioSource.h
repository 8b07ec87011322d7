#pragma once

#include <cstdint>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class AudioDevice;

/// Plays one clip at a time, equally loud wherever its object is, and also while the game is
/// paused. It stops when it is switched off. Whether it is playing follows the engine's unscaled
/// clock, never the device, so the game is the same with or without one.
class AudioSource final : public Component {
 public:
  /// Plays whenever it is enabled.
  bool PlayOnAwake = false;
  /// Plays on the effects bus, under its limiter. Set it before the first play.
  bool Effects = false;

  const AudioClip& Clip() const { return clip; }
  /// Stops what is playing.
  void SetClip(AudioClip value);

  /// These three also change a sound that is playing. The volume is limited to 0..1, and the pitch,
  /// which is the speed as well, to 0.1..4.
  float Volume() const { return volume; }
  void SetVolume(float value);
  float Pitch() const { return pitch; }
  void SetPitch(float value);
  bool Loop() const { return loop; }
  void SetLoop(bool value);

  /// From the beginning. Without a clip, or while it is not running, nothing plays. A loop or a
  /// track comes in over a few milliseconds; any other sound starts on its first sample, so that a
  /// shot keeps its crack. Every stop fades out as quickly.
  void Play();
  void Stop();
  bool IsPlaying() const;
  /// Loads a clip that this source is to play, so that its first play loads nothing: a piece of
  /// music is megabytes, too much for a frame of play.
  void Preload(const AudioClip& other) const;

  void Describe(MemberTable& members) override;

 private:
  void OnLink() override { Adjust(volume, pitch, loop); }
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  void Adjust(float newVolume, float newPitch, bool newLoop);
  AudioDevice* OpenAudioDevice() const;
  bool FadesIn() const;
  /// Seconds into the clip.
  float Position() const;

  AudioClip clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;

  bool started = false;
  float markTime = 0;
  float markPosition = 0;
  std::uint64_t ticket = 0;
};

}  // namespace Engine
