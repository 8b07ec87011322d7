#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Audio/Limiter.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/System.h"

namespace Engine {

class AudioDevice;

/// Where sound goes. Until a device is opened it goes nowhere, and the game behaves just the same.
///
/// The sources marked as effects are mixed apart, on a bus that a limiter of its own holds under a
/// ceiling, and the bus plays into the output as one stream beside the other sources: so a fight
/// can be dense and loud, and still leave the music and the sum their headroom.
///
/// Both mixes are made on the audio side, a block at a time, in step: the speakers' own thread asks
/// for each block, so no frame of the game, however long, leaves them dry. The game's thread only
/// starts, moves and stops sounds, and hands what a frame asked over at its end, so that it all
/// starts in one block of the output, the world's sounds with the interface's and the music.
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

  /// Opens the speakers; do so before anything plays. Without any it logs one warning and answers
  /// false. They fall silent while the program is in the background. When they are lost, one
  /// warning says so and the game goes on in silence.
  bool OpenDevice();

  /// Mixes only when `Listen` asks, in place of the speakers. Like them it has a limiter that stops
  /// the sum from clipping, unless a measure asks to hear the sum as it is.
  bool OpenLoopback(bool limited = true);
  /// Loopback only: hands over what the game asked, and mixes the next seconds: left and right in
  /// turn, from -1 to 1.
  std::vector<float> Listen(float seconds);

  /// In decibels: 0 leaves the sound as it is, and -80 or less is silence.
  float Volume() const { return volume; }
  void SetVolume(float decibels);

  /// In decibels: how much the effects are raised before their limiter, and the most that their
  /// samples may reach. What is not given stays as it was; the limiter carries on as it was.
  void SetEffectsBus(std::optional<float> driveDecibels, std::optional<float> ceilingDecibels);

  /// For `AudioSource`; null when none is open.
  AudioDevice* Device(bool effects = false) const;

  Statistics MixStatistics() const;

 private:
  /// Frames mixed at a time. The bus leads the output by `StreamLead` frames, and its limiter by
  /// its lookahead: together they are how much later than the rest a world sound is heard.
  static constexpr int BlockFrames = 256;
  static constexpr int StreamLead = 64;

  bool Use(std::unique_ptr<AudioDevice> opened);
  void CloseSpeakers();
  void OnEndFrame() override;
  void Publish();

  /// The audio side: what a block of the speakers, or `Listen`, asks.
  static void Pull(void* system, unsigned char* bytes, int length);
  void Mix(std::span<float> stereo);
  void MixBlock(std::span<float> stereo);

  std::unique_ptr<AudioDevice> device;
  std::unique_ptr<AudioDevice> effects;
  std::uint32_t speakers = 0;
  float volume = 0;
  Limiter::Settings effectsSettings;
  Subscription pauses;

  /// Guards what the game's thread hands over, and is held only for that.
  std::mutex handoff;
  bool retuned = false;
  Limiter::Settings handedSettings;

  // The audio side.
  std::unique_ptr<Limiter> limiter;
  std::vector<float> busBlock;
  std::atomic<std::uint64_t> mixedFrames = 0;
  std::atomic<std::uint64_t> mixingNanoseconds = 0;
};

}  // namespace Engine
