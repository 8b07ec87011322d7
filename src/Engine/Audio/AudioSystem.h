#pragma once

#include <memory>
#include <vector>

#include "Engine/Audio/Limiter.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/System.h"

namespace Engine {

class AudioDevice;

/// Where sound goes. Until a device is opened it goes nowhere, and the game behaves just the same.
/// The sources marked as effects are mixed apart, on a bus that a limiter of its own holds under a
/// ceiling, and the bus plays into the output as one stream beside the other sources: so a fight
/// can be dense and loud, and still leave the music and the sum their headroom.
class AudioSystem final : public System {
 public:
  /// Stereo frames for each second of the loopback device.
  static constexpr int LoopbackRate = 44100;

  AudioSystem();
  ~AudioSystem() override;

  /// Opens the speakers; do so before anything plays. Without any it logs one warning and answers
  /// false. They fall silent while the program is in the background.
  bool OpenDevice();

  /// Opens a device whose sound is fetched with `Listen`, in place of the speakers. Like them it
  /// has a limiter that stops the sum from clipping, unless a measure asks to hear the sum as it
  /// is.
  bool OpenLoopback(bool limited = true);
  /// Mixes the next seconds of the loopback device: left and right in turn, from -1 to 1.
  std::vector<float> Listen(float seconds);

  /// In decibels: 0 leaves the sound as it is, and -80 or less is silence.
  float Volume() const { return volume; }
  void SetVolume(float decibels);

  /// In decibels: how much the effects are raised before their limiter, and the most that their
  /// samples may reach.
  void SetEffectsBus(float driveDecibels, float ceilingDecibels);

  /// For `AudioSource`; null when none is open.
  AudioDevice* Device(bool effects = false) const;

 private:
  /// With the speakers, the bus is mixed this far ahead of what they play: a frame that comes late
  /// by less than this leaves no gap.
  static constexpr float SpeakersAhead = 0.05F;
  /// With the loopback device, in frames: the bus is mixed in step with the output.
  static constexpr int LoopbackAhead = 512;

  bool Use(std::unique_ptr<AudioDevice> opened, bool speakers);
  void OnEndFrame() override;
  /// Mixes the next frames of the effects, holds them, and queues them on the output.
  void FeedEffects(int frames);

  std::unique_ptr<AudioDevice> device;
  std::unique_ptr<AudioDevice> effects;
  Limiter::Settings effectsSettings;
  std::unique_ptr<Limiter> limiter;
  bool toSpeakers = false;
  float volume = 0;
  Subscription pauses;
};

}  // namespace Engine
