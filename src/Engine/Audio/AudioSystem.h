#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Audio/AudioMix.h"
#include "Engine/Audio/Handoff.h"
#include "Engine/Audio/Limiter.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/System.h"

namespace Engine {

class AudioDevice;

/// Where sound goes. Until a device is opened it goes nowhere, and the game behaves just the same.
///
/// The sources marked as effects are mixed apart, on a bus that a limiter of its own holds under a
/// ceiling, and the bus is summed with the other sources: so a fight can be dense and loud, and
/// still leave the music and the sum their headroom.
///
/// The mix is made on the speakers' own thread, which asks for each period, so no frame of the
/// game, however long, leaves them dry; that thread only renders and sums. The game's thread
/// starts, moves and stops sounds, loads their clips, and hands what a frame asked over at its end
/// in one short hand-off, so that it all starts in one block of the output: the world's sounds
/// with the interface's and the music.
class AudioSystem final : public System {
 public:
  /// Stereo frames for each second of the mix.
  static constexpr int LoopbackRate = 44100;

  /// What the mixing has cost so far.
  struct Statistics {
    std::uint64_t Frames = 0;
    double Seconds = 0;
  };

  AudioSystem();
  ~AudioSystem() override;

  /// Opens the speakers; do so before anything plays, and after the window, whose settings the
  /// speakers' thread would otherwise read while they are made. Without any it logs one warning
  /// and answers false. They fall silent while the program is in the background. When they are
  /// lost, one warning says so and the game goes on in silence.
  bool OpenDevice();

  /// Mixes only when `Listen` asks, in place of the speakers. Like them it has a limiter that stops
  /// the sum from clipping, unless a measure asks to hear the sum as it is.
  bool OpenLoopback(bool limited = true);
  /// Loopback only: hands over what the game asked, and mixes the next seconds: left and right in
  /// turn, from -1 to 1.
  std::vector<float> Listen(float seconds);

  /// In decibels: 0 leaves the sound as it is, and -80 or less is silence. A change glides in
  /// over a few milliseconds.
  float Volume() const { return volume; }
  void SetVolume(float decibels);

  /// In decibels: how much the effects are raised before their limiter, and the most that their
  /// samples may reach. What is not given stays as it was; the limiter carries on as it was.
  void SetEffectsBus(std::optional<float> driveDecibels, std::optional<float> ceilingDecibels);

  /// For `AudioSource`; null when none is open.
  AudioDevice* Device(bool effects = false) const;

  Statistics MixStatistics() const;

 private:
  bool Use(std::unique_ptr<AudioDevice> opened, bool limited);
  void CloseSpeakers();
  void OnEndFrame() override;
  void Publish();

  /// The speakers' side: what a period of the speakers, or `Listen`, asks.
  static void Pull(void* system, unsigned char* bytes, int length);
  void Mix(std::span<float> stereo);

  std::unique_ptr<AudioDevice> device;
  std::unique_ptr<AudioDevice> effects;
  std::uint32_t speakers = 0;
  float volume = 0;
  Limiter::Settings effectsSettings;
  bool retuned = false;
  Subscription pauses;

  Handoff<AudioMix> mix;
  std::atomic<std::uint64_t> mixedFrames = 0;
  std::atomic<std::uint64_t> mixingNanoseconds = 0;
};

}  // namespace Engine
