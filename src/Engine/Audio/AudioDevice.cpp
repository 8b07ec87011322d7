/*
 * Plays clips on OpenAL voices and renders the mix into the caller's memory, not to a speaker.
 * Load, or the first Play, puts a clip's samples in a buffer. Play, Adjust and Stop only note
 * commands under a ticket; Apply carries them out in order, and Render then mixes the next block.
 * The count given to Apply must have grown since a Stop was carried out before the faded voice
 * ends.
 */
#include "Engine/Audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <utility>

#include "Engine/Core/Log.h"

namespace Engine {
namespace {

/// Enough for the sounds that a busy frame starts, so that noting them allocates nothing.
constexpr std::size_t CommandsAFrame = 256;

bool IsVoiceBusy(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
  // The sum is limited by hand, after the devices are mixed. Nothing here has a place, so nothing
  // needs HRTF.
  // clang-format off
  const std::array<ALCint, 11> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
                                          ALC_HRTF_SOFT, ALC_FALSE,
                                          ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                          ALC_FREQUENCY, sampleRate, 0};
  // clang-format on
  ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, attributes.data());
  // No AudioDevice owns the device yet, so it is closed by hand.
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<AudioDevice>(new AudioDevice(device, context));
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context)
    : device(device), context(context) {
  MakeCurrent();
  for (Voice& voice : voices) alGenSources(1, &voice.source);
  // The device goes on with the sources it got; Start passes over a voice without one.
  if (std::ranges::any_of(voices, [](const Voice& voice) { return !alIsSource(voice.source); })) {
    Failed("voices");
  }
  pending.reserve(CommandsAFrame);
}

AudioDevice::~AudioDevice() {
  MakeCurrent();
  for (const Voice& voice : voices) {
    // Sources go before buffers, because OpenAL will not delete a buffer that a source still
    // holds.
    if (voice.source) alDeleteSources(1, &voice.source);
  }
  for (const auto& [name, buffer] : buffers) alDeleteBuffers(1, &buffer);
  alcSetThreadContext(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

// The context is set for the calling thread alone. Carry, Start and StopFaded rely on Apply having
// done so.
void AudioDevice::MakeCurrent() const { alcSetThreadContext(context); }

void AudioDevice::Failed(std::string_view what) {
  if (std::exchange(failed, true)) return;
  Log::Warning("The sound's " + std::string(what) + " could not be made: some sounds are lost");
}

bool AudioDevice::Load(const AudioClip& clip) { return BufferOf(clip) != 0; }

AudioDevice::Ticket AudioDevice::Play(const AudioClip& clip, float volume, float pitch, bool loop,
                                      bool fadeIn) {
  const ALuint buffer = BufferOf(clip);
  if (!buffer) return 0;
  // The ticket is given before a voice is sought, so it may come to name a sound that never
  // starts.
  pending.push_back({Command::Kind::Play, ++lastTicket, buffer, volume, pitch, loop, fadeIn});
  return lastTicket;
}

void AudioDevice::Adjust(Ticket ticket, float volume, float pitch, bool loop) {
  if (ticket) pending.push_back({Command::Kind::Adjust, ticket, 0, volume, pitch, loop, false});
}

void AudioDevice::Stop(Ticket ticket) {
  if (ticket) pending.push_back({Command::Kind::Stop, ticket, 0, 0, 0, false, false});
}

void AudioDevice::Apply(std::uint64_t rendered) {
  MakeCurrent();
  // Before the commands, so that the voices it frees can serve this batch's new sounds.
  StopFaded(rendered);
  for (const Command& command : pending) Carry(command, rendered);
  pending.clear();
}

void AudioDevice::StopFaded(std::uint64_t rendered) {
  for (Voice& voice : voices) {
    // A Stop carried out at a count of 1000 waits while the count is 1000, since the fall to
    // silence has not been rendered; the next larger count ends it.
    if (!voice.fading || rendered <= voice.fadingAfter) continue;
    alSourceStop(voice.source);
    voice.fading = false;
  }
}

void AudioDevice::Carry(const Command& command, std::uint64_t rendered) {
  Voice* voice = VoiceOf(command.ticket);
  switch (command.kind) {
    case Command::Kind::Play:
      Start(command);
      return;
    case Command::Kind::Stop:
      // The gain falls to nothing over the next block, and the voice stops after it.
      if (!voice || !IsVoiceBusy(voice->source)) return;
      alSourcef(voice->source, AL_GAIN, 0);
      *voice = {.source = voice->source, .fadingAfter = rendered, .fading = true};
      return;
    case Command::Kind::Adjust:
      if (!voice) return;
      alSourcef(voice->source, AL_GAIN, command.volume);
      alSourcef(voice->source, AL_PITCH, command.pitch);
      alSourcei(voice->source, AL_LOOPING, command.loop ? AL_TRUE : AL_FALSE);
      return;
  }
}

void AudioDevice::Start(const Command& command) {
  // A fading voice is passed over even when its sound has ended, or StopFaded would cut the new
  // sound off.
  const auto voice = std::ranges::find_if(voices, [](const Voice& each) {
    return each.source && !each.fading && !IsVoiceBusy(each.source);
  });
  // With every voice taken the new sound is dropped, and nothing that plays is cut.
  if (voice == voices.end()) return;
  voice->ticket = command.ticket;
  alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(command.buffer));
  alSourcef(voice->source, AL_GAIN, command.volume);
  alSourcef(voice->source, AL_PITCH, command.pitch);
  alSourcei(voice->source, AL_LOOPING, command.loop ? AL_TRUE : AL_FALSE);
  // A voice that starts past its clip's first sample comes in over its first block: one sample,
  // a few hundredths of a millisecond, is all that is missed.
  if (command.fadeIn) alSourcei(voice->source, AL_SAMPLE_OFFSET, 1);
  alSourcePlay(voice->source);
}

AudioDevice::Voice* AudioDevice::VoiceOf(Ticket ticket) {
  const auto voice = std::ranges::find(voices, ticket, &Voice::ticket);
  return ticket == 0 || voice == voices.end() ? nullptr : &*voice;
}

ALuint AudioDevice::BufferOf(const AudioClip& clip) {
  // One buffer for each name, kept until the device goes. A failure stores nothing, so the next
  // call tries again.
  if (const ALuint* known = buffers.Find(clip.Name())) return *known;
  const auto samples = clip.ReadSamples();
  MakeCurrent();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  if (!buffer || !alIsBuffer(buffer)) {
    Failed("buffers");
    return 0;
  }
  alBufferData(buffer, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(std::span(samples).size_bytes()), clip.SampleRate());
  // OpenAL has copied the samples by now, so the local vector may go.
  buffers[clip.Name()] = buffer;
  return buffer;
}

void AudioDevice::Render(std::span<float> samples) {
  // OpenAL counts stereo frames, two floats each: 1024 floats are 512 frames.
  alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

}  // namespace Engine
