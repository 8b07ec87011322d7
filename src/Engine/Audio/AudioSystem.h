#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/System.h"

namespace Engine {

class AudioDevice;

/// Where sound goes. Until a device is opened it goes nowhere, and the game behaves just the same.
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

  /// For `AudioSource`; null when none is open.
  AudioDevice* Device() const { return device.get(); }

 private:
  bool Use(std::unique_ptr<AudioDevice> opened);

  std::unique_ptr<AudioDevice> device;
  float volume = 0;
  Subscription pauses;
};

}  // namespace Engine
