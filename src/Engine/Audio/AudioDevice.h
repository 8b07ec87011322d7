#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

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

  /// Queues stereo frames on the one stream that the device plays besides its voices, and keeps it
  /// playing. The stream is heard as it is, neither placed nor resampled at the same rate.
  void Stream(std::span<const float> stereo, int sampleRate);
  /// The frames queued on the stream that are still to be played.
  int StreamedAhead();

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
  /// Each device has its context, and every call of OpenAL goes to the current one.
  void MakeCurrent() const;
  void ForgetPlayedStream();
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
  ALuint stream = 0;
  /// The stream's buffers in the order queued, with their frames, and those that have been played.
  std::deque<std::pair<ALuint, int>> streamed;
  std::vector<ALuint> spareBuffers;
};

}  // namespace Engine
