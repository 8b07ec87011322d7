#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/OrderedMap.h"

namespace Engine {

/// An open OpenAL device with its voices and the clips that it has played. Private to this folder.
class AudioDevice {
 public:
  /// Names one playing of a clip; 0 names none. It is harmless to use after the sound has ended.
  using Ticket = std::uint64_t;

  /// Null when there is none.
  static std::unique_ptr<AudioDevice> OpenSpeakers();
  static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate, bool limited);

  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  /// With every voice busy the sound is dropped: one more would not be heard in that din.
  Ticket Play(const AudioClip& clip, float volume, float pitch, bool loop);
  void Adjust(Ticket ticket, float volume, float pitch, bool loop);
  void Stop(Ticket ticket);

  void SetGain(float gain);
  void SetPaused(bool paused);
  /// Loopback only: fills the samples with stereo frames.
  void Render(std::span<float> samples);

 private:
  struct Voice {
    ALuint source = 0;
    Ticket ticket = 0;
  };

  AudioDevice(ALCdevice* device, ALCcontext* context);
  static std::unique_ptr<AudioDevice> Open(ALCdevice* device, const ALCint* attributes);

  const Voice* VoiceOf(Ticket ticket) const;
  ALuint BufferOf(const AudioClip& clip);
  /// Drops the long clips that are not playing: music takes megabytes, and seldom changes.
  void ForgetIdleMusic();

  ALCdevice* device;
  ALCcontext* context;
  std::array<Voice, 48> voices;
  OrderedMap<std::string, ALuint> buffers;
  Ticket lastTicket = 0;
};

}  // namespace Engine
