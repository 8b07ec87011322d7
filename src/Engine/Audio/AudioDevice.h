#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/OrderedMap.h"

namespace Engine {

/// An OpenAL loopback device with its voices and the clips that it has played. Private to this
/// folder.
///
/// Two threads use it. The game's thread starts, moves and stops sounds: those calls only load the
/// clip and note what is asked. The mixing side takes what was noted (`TakePublished`), carries it
/// out (`Apply`) and renders; so all that one frame asked starts in the same block of the output.
/// `Publish` and `TakePublished` run under the owner's lock; everything else of the mixing side
/// runs only while no other mixing runs, and those of the game's thread only on that thread.
class AudioDevice {
 public:
  /// Names one playing of a clip; 0 names none. It is harmless to use after the sound has ended.
  using Ticket = std::uint64_t;

  /// Null when there is none.
  static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate, bool limited);

  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  /// The game's side. With every voice busy the sound is dropped: one more would not be heard in
  /// that din.
  Ticket Play(const AudioClip& clip, float volume, float pitch, bool loop);
  void Adjust(Ticket ticket, float volume, float pitch, bool loop);
  void Stop(Ticket ticket);
  void SetGain(float gain);
  /// Makes the one stream that the device plays besides its voices, fed with `Stream`. False when
  /// its source or buffers cannot be made.
  bool OpenStream();
  /// Hands what was asked since the last call to the mixing side.
  void Publish();

  /// The mixing side.
  void TakePublished();
  void Apply();
  /// Queues stereo frames on the stream, which is heard as it is, neither placed nor resampled.
  /// With no spare buffer the frames are dropped: the stream never grows.
  void Stream(std::span<const float> stereo, int sampleRate);
  /// The frames queued on the stream that are still to be played.
  int StreamedAhead();
  /// Fills the samples with stereo frames.
  void Render(std::span<float> samples);
  /// Leaves the thread with no device's context, as a thread must before it ends.
  static void ReleaseThread();

 private:
  struct Voice {
    ALuint source = 0;
    Ticket ticket = 0;
  };
  struct Command {
    enum class Kind : std::uint8_t { Play, Adjust, Stop, Forget };
    Kind kind;
    Ticket ticket;
    ALuint buffer;
    float volume;
    float pitch;
    bool loop;
  };
  static constexpr int StreamBuffers = 4;

  AudioDevice(ALCdevice* device, ALCcontext* context);
  /// Each device has its context, and every call of OpenAL goes to the current one. Each thread has
  /// its own, so that the two sides never switch each other's.
  void MakeCurrent() const;
  /// Logs the first failure of each device; the rest would only say so again.
  void Failed(std::string_view what);

  void Carry(const Command& command);
  Voice* VoiceOf(Ticket ticket);
  ALuint BufferOf(const AudioClip& clip);
  /// Music takes megabytes, and seldom changes: when a long clip comes, the other long ones go as
  /// soon as nothing plays them.
  void ForgetLongClips();
  void DeleteForgotten();
  void ReclaimStreamed();

  ALCdevice* device;
  ALCcontext* context;
  bool failed = false;

  // The game's side.
  OrderedMap<std::string, ALuint> buffers;
  Ticket lastTicket = 0;
  std::vector<Command> pending;
  // Under the owner's lock.
  std::vector<Command> published;
  // The mixing side.
  std::vector<Command> applying;
  std::array<Voice, 48> voices;
  std::vector<ALuint> forgotten;
  ALuint stream = 0;
  /// The stream's buffers, each queued or spare, with the frames of those queued in order.
  std::array<ALuint, StreamBuffers> streamBuffers{};
  std::array<ALuint, StreamBuffers> spare{};
  int spareCount = 0;
  std::array<int, StreamBuffers> queuedFrames{};
  int queuedFirst = 0;
  int queuedCount = 0;
};

}  // namespace Engine
