#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/OrderedMap.h"

namespace Engine {

/// An OpenAL loopback device with its voices and the clips that it has loaded. Private to this
/// folder.
///
/// Only the game's thread starts, moves and stops its voices: `Play`, `Adjust` and `Stop` load the
/// clip and note what is asked, and `Apply` carries all of it out at the frame's end, while no
/// block is rendered, so all that one frame asked starts in the same block of the output. The
/// speakers' thread only renders.
class AudioDevice {
 public:
  /// Names one playing of a clip; 0 names none. It is harmless to use after the sound has ended.
  using Ticket = std::uint64_t;

  /// Null when there is none.
  static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate);

  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  /// The game's side. Loading a clip that is loaded already costs nothing; its first load reads
  /// and copies all of it, megabytes for music.
  bool Load(const AudioClip& clip);
  /// With every voice busy the sound is dropped: one more would not be heard in that din. A sound
  /// that fades in comes up over the first block, as a track or a loop should; any other starts
  /// on its first sample, as a shot must.
  Ticket Play(const AudioClip& clip, float volume, float pitch, bool loop, bool fadeIn);
  void Adjust(Ticket ticket, float volume, float pitch, bool loop);
  /// Fades the sound out over the next block, and only then stops it.
  void Stop(Ticket ticket);

  /// Carries out what was asked since the last call. `rendered` counts the blocks rendered so far:
  /// a voice that was faded out in an earlier one is stopped and free again. Only while no block
  /// is rendered.
  void Apply(std::uint64_t rendered);

  /// The speakers' side: fills the samples with stereo frames. Gains that changed come in over the
  /// samples rendered, so a block should be short.
  void Render(std::span<float> samples);

 private:
  struct Voice {
    ALuint source = 0;
    Ticket ticket = 0;
    /// While it fades out: the blocks rendered before its fade, which the next one holds.
    std::uint64_t fadingAfter = 0;
    bool fading = false;
  };
  struct Command {
    enum class Kind : std::uint8_t { Play, Adjust, Stop };
    Kind kind;
    Ticket ticket;
    ALuint buffer;
    float volume;
    float pitch;
    bool loop;
    bool fadeIn;
  };

  AudioDevice(ALCdevice* device, ALCcontext* context);
  /// Each device has its context, and every call of OpenAL goes to the current one.
  void MakeCurrent() const;
  /// Logs the first failure of each device; the rest would only say so again.
  void Failed(std::string_view what);

  void Carry(const Command& command, std::uint64_t rendered);
  void Start(const Command& command);
  void StopFaded(std::uint64_t rendered);
  Voice* VoiceOf(Ticket ticket);
  ALuint BufferOf(const AudioClip& clip);

  ALCdevice* device;
  ALCcontext* context;
  bool failed = false;

  OrderedMap<std::string, ALuint> buffers;
  Ticket lastTicket = 0;
  std::vector<Command> pending;
  std::array<Voice, 48> voices;
};

}  // namespace Engine
