#include "Engine/Audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <utility>

#include "Engine/Core/Log.h"

namespace Engine {
namespace {

constexpr int LongClipBytes = 1 << 20;
/// Enough for the sounds that a busy frame starts, so that handing them over allocates nothing.
constexpr std::size_t CommandsAFrame = 256;

bool IsVoiceBusy(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate, bool limited) {
  // The limiter keeps a firefight from clipping. Nothing here has a place, so nothing needs HRTF.
  // clang-format off
  const std::array<ALCint, 11> attributes{ALC_OUTPUT_LIMITER_SOFT, limited ? ALC_TRUE : ALC_FALSE,
                                          ALC_HRTF_SOFT, ALC_FALSE,
                                          ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                          ALC_FREQUENCY, sampleRate, 0};
  // clang-format on
  ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, attributes.data());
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
  if (std::ranges::any_of(voices, [](const Voice& voice) { return !alIsSource(voice.source); })) {
    Failed("voices");
  }
  pending.reserve(CommandsAFrame);
  published.reserve(CommandsAFrame);
  applying.reserve(CommandsAFrame);
  forgotten.reserve(CommandsAFrame);
}

AudioDevice::~AudioDevice() {
  MakeCurrent();
  if (stream) {
    alSourceStop(stream);
    alSourcei(stream, AL_BUFFER, 0);
    alDeleteSources(1, &stream);
  }
  for (const ALuint buffer : streamBuffers) {
    if (buffer) alDeleteBuffers(1, &buffer);
  }
  for (const Voice& voice : voices) {
    if (voice.source) alDeleteSources(1, &voice.source);
  }
  for (const auto& [name, buffer] : buffers) alDeleteBuffers(1, &buffer);
  for (const ALuint buffer : forgotten) alDeleteBuffers(1, &buffer);
  ReleaseThread();
  alcDestroyContext(context);
  alcCloseDevice(device);
}

void AudioDevice::MakeCurrent() const { alcSetThreadContext(context); }

void AudioDevice::ReleaseThread() { alcSetThreadContext(nullptr); }

void AudioDevice::Failed(std::string_view what) {
  if (std::exchange(failed, true)) return;
  Log::Warning("The sound's " + std::string(what) + " could not be made: some sounds are lost");
}

AudioDevice::Ticket AudioDevice::Play(const AudioClip& clip, float volume, float pitch, bool loop) {
  const ALuint buffer = BufferOf(clip);
  if (!buffer) return 0;
  pending.push_back({Command::Kind::Play, ++lastTicket, buffer, volume, pitch, loop});
  return lastTicket;
}

void AudioDevice::Adjust(Ticket ticket, float volume, float pitch, bool loop) {
  if (ticket) pending.push_back({Command::Kind::Adjust, ticket, 0, volume, pitch, loop});
}

void AudioDevice::Stop(Ticket ticket) {
  if (ticket) pending.push_back({Command::Kind::Stop, ticket, 0, 0, 0, false});
}

void AudioDevice::SetGain(float gain) {
  MakeCurrent();
  alListenerf(AL_GAIN, gain);
}

void AudioDevice::Publish() {
  published.insert(published.end(), pending.begin(), pending.end());
  pending.clear();
}

void AudioDevice::TakePublished() {
  applying.clear();
  std::swap(published, applying);
}

void AudioDevice::Apply() {
  MakeCurrent();
  for (const Command& command : applying) Carry(command);
  applying.clear();
  DeleteForgotten();
}

void AudioDevice::Carry(const Command& command) {
  Voice* voice = VoiceOf(command.ticket);
  switch (command.kind) {
    case Command::Kind::Play:
      voice = std::ranges::find_if(
          voices, [](const Voice& each) { return each.source && !IsVoiceBusy(each.source); });
      if (voice == voices.end()) return;
      voice->ticket = command.ticket;
      alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(command.buffer));
      break;
    case Command::Kind::Forget:
      forgotten.push_back(command.buffer);
      return;
    case Command::Kind::Stop:
      if (voice) alSourceStop(voice->source);
      return;
    case Command::Kind::Adjust:
      break;
  }
  if (!voice) return;
  alSourcef(voice->source, AL_GAIN, command.volume);
  alSourcef(voice->source, AL_PITCH, command.pitch);
  alSourcei(voice->source, AL_LOOPING, command.loop ? AL_TRUE : AL_FALSE);
  if (command.kind == Command::Kind::Play) alSourcePlay(voice->source);
}

AudioDevice::Voice* AudioDevice::VoiceOf(Ticket ticket) {
  const auto voice = std::ranges::find(voices, ticket, &Voice::ticket);
  return ticket == 0 || voice == voices.end() ? nullptr : &*voice;
}

ALuint AudioDevice::BufferOf(const AudioClip& clip) {
  if (const ALuint* known = buffers.Find(clip.Name())) return *known;
  const auto samples = clip.ReadSamples();
  const auto bytes = static_cast<ALsizei>(std::span(samples).size_bytes());
  if (bytes > LongClipBytes) ForgetLongClips();
  MakeCurrent();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  if (!buffer || !alIsBuffer(buffer)) {
    Failed("buffers");
    return 0;
  }
  alBufferData(buffer, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               bytes, clip.SampleRate());
  buffers[clip.Name()] = buffer;
  return buffer;
}

void AudioDevice::ForgetLongClips() {
  MakeCurrent();
  std::vector<std::string> names;
  for (const auto& [name, buffer] : buffers) {
    ALint bytes = 0;
    alGetBufferi(buffer, AL_SIZE, &bytes);
    if (bytes <= LongClipBytes) continue;
    pending.push_back({Command::Kind::Forget, 0, buffer, 0, 0, false});
    names.push_back(name);
  }
  for (const std::string& name : names) buffers.Remove(name);
}

void AudioDevice::DeleteForgotten() {
  std::erase_if(forgotten, [this](ALuint buffer) {
    for (const Voice& voice : voices) {
      ALint held = 0;
      alGetSourcei(voice.source, AL_BUFFER, &held);
      if (static_cast<ALuint>(held) != buffer) continue;
      if (IsVoiceBusy(voice.source)) return false;
      // A voice that has stopped still holds its buffer, which could then not be deleted.
      alSourcei(voice.source, AL_BUFFER, 0);
    }
    alDeleteBuffers(1, &buffer);
    return true;
  });
}

bool AudioDevice::OpenStream() {
  MakeCurrent();
  alGenSources(1, &stream);
  alGenBuffers(StreamBuffers, streamBuffers.data());
  if (!alIsSource(stream) || std::ranges::any_of(streamBuffers, [](ALuint buffer) {
        return !buffer || !alIsBuffer(buffer);
      })) {
    return false;
  }
  alSourcei(stream, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  spare = streamBuffers;
  spareCount = StreamBuffers;
  return true;
}

void AudioDevice::Stream(std::span<const float> stereo, int sampleRate) {
  MakeCurrent();
  ReclaimStreamed();
  if (spareCount == 0) return;
  const ALuint buffer = spare[--spareCount];
  alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, stereo.data(),
               static_cast<ALsizei>(stereo.size_bytes()), sampleRate);
  alSourceQueueBuffers(stream, 1, &buffer);
  queuedFrames[(queuedFirst + queuedCount++) % StreamBuffers] = static_cast<int>(stereo.size() / 2);
  // A stream that ran dry has stopped, and starts again with what comes next.
  if (!IsVoiceBusy(stream)) alSourcePlay(stream);
}

int AudioDevice::StreamedAhead() {
  MakeCurrent();
  ReclaimStreamed();
  int ahead = 0;
  for (int i = 0; i < queuedCount; ++i) ahead += queuedFrames[(queuedFirst + i) % StreamBuffers];
  ALint played = 0;
  if (IsVoiceBusy(stream)) alGetSourcei(stream, AL_SAMPLE_OFFSET, &played);
  return ahead - played;
}

void AudioDevice::ReclaimStreamed() {
  ALint processed = 0;
  alGetSourcei(stream, AL_BUFFERS_PROCESSED, &processed);
  for (; processed > 0 && queuedCount > 0; --processed) {
    alSourceUnqueueBuffers(stream, 1, &spare[spareCount++]);
    queuedFirst = (queuedFirst + 1) % StreamBuffers;
    --queuedCount;
  }
}

void AudioDevice::Render(std::span<float> samples) {
  alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

}  // namespace Engine
