#include "Engine/Audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <set>

#include "Engine/Platform/Device.h"

namespace Engine {
namespace {

constexpr int LongClipBytes = 1 << 20;

bool IsVoiceBusy(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
  // The limiter keeps a firefight from clipping. Nothing here has a place, so nothing needs HRTF.
  const std::array<ALCint, 5> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT,
                                         ALC_FALSE, 0};
  // Without a sound card the drivers fill the terminal with lines that only say so again.
  const Device::TerminalSilence silence;
  return Open(alcOpenDevice(nullptr), attributes.data());
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate, bool limited) {
  // clang-format off
  const std::array<ALCint, 9> attributes{ALC_OUTPUT_LIMITER_SOFT, limited ? ALC_TRUE : ALC_FALSE,
                                         ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                         ALC_FREQUENCY, sampleRate, 0};
  // clang-format on
  return Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes.data());
}

std::unique_ptr<AudioDevice> AudioDevice::Open(ALCdevice* device, const ALCint* attributes) {
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<AudioDevice>(new AudioDevice(device, context));
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context)
    : device(device), context(context) {
  alcMakeContextCurrent(context);
  for (Voice& voice : voices) alGenSources(1, &voice.source);
}

AudioDevice::~AudioDevice() {
  MakeCurrent();
  if (stream) {
    alSourceStop(stream);
    alDeleteSources(1, &stream);
  }
  for (const auto& [buffer, frames] : streamed) alDeleteBuffers(1, &buffer);
  for (const ALuint buffer : spareBuffers) alDeleteBuffers(1, &buffer);
  for (const Voice& voice : voices) alDeleteSources(1, &voice.source);
  for (const auto& [name, buffer] : buffers) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

void AudioDevice::MakeCurrent() const { alcMakeContextCurrent(context); }

AudioDevice::Ticket AudioDevice::Play(const AudioClip& clip, float volume, float pitch, bool loop) {
  MakeCurrent();
  const auto voice = std::ranges::find_if_not(voices, IsVoiceBusy, &Voice::source);
  if (voice == voices.end()) return 0;
  voice->ticket = ++lastTicket;
  alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
  Adjust(voice->ticket, volume, pitch, loop);
  alSourcePlay(voice->source);
  return voice->ticket;
}

void AudioDevice::Adjust(Ticket ticket, float volume, float pitch, bool loop) {
  const Voice* voice = VoiceOf(ticket);
  if (!voice) return;
  MakeCurrent();
  alSourcef(voice->source, AL_GAIN, volume);
  alSourcef(voice->source, AL_PITCH, pitch);
  alSourcei(voice->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioDevice::Stop(Ticket ticket) {
  if (const Voice* voice = VoiceOf(ticket)) {
    MakeCurrent();
    alSourceStop(voice->source);
  }
}

void AudioDevice::Stream(std::span<const float> stereo, int sampleRate) {
  MakeCurrent();
  if (!stream) {
    alGenSources(1, &stream);
    alSourcei(stream, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  }
  ForgetPlayedStream();
  ALuint buffer = 0;
  if (spareBuffers.empty()) {
    alGenBuffers(1, &buffer);
  } else {
    buffer = spareBuffers.back();
    spareBuffers.pop_back();
  }
  alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, stereo.data(),
               static_cast<ALsizei>(stereo.size_bytes()), sampleRate);
  alSourceQueueBuffers(stream, 1, &buffer);
  streamed.emplace_back(buffer, static_cast<int>(stereo.size() / 2));
  // A stream that ran dry has stopped, and starts again with what comes next.
  if (!IsVoiceBusy(stream)) alSourcePlay(stream);
}

int AudioDevice::StreamedAhead() {
  if (!stream) return 0;
  MakeCurrent();
  ForgetPlayedStream();
  int ahead = 0;
  for (const auto& [buffer, frames] : streamed) ahead += frames;
  ALint played = 0;
  if (IsVoiceBusy(stream)) alGetSourcei(stream, AL_SAMPLE_OFFSET, &played);
  return ahead - played;
}

void AudioDevice::ForgetPlayedStream() {
  ALint processed = 0;
  alGetSourcei(stream, AL_BUFFERS_PROCESSED, &processed);
  for (; processed > 0; --processed) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(stream, 1, &buffer);
    spareBuffers.push_back(buffer);
    streamed.pop_front();
  }
}

void AudioDevice::SetGain(float gain) {
  MakeCurrent();
  alListenerf(AL_GAIN, gain);
}

void AudioDevice::SetPaused(bool paused) {
  if (paused) {
    alcDevicePauseSOFT(device);
  } else {
    alcDeviceResumeSOFT(device);
  }
}

void AudioDevice::Render(std::span<float> samples) {
  alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

const AudioDevice::Voice* AudioDevice::VoiceOf(Ticket ticket) const {
  const auto voice = std::ranges::find(voices, ticket, &Voice::ticket);
  return ticket == 0 || voice == voices.end() ? nullptr : &*voice;
}

ALuint AudioDevice::BufferOf(const AudioClip& clip) {
  if (const ALuint* known = buffers.Find(clip.Name())) return *known;
  const auto samples = clip.ReadSamples();
  if (std::span(samples).size_bytes() > LongClipBytes) ForgetIdleMusic();
  ALuint& buffer = buffers[clip.Name()];
  alGenBuffers(1, &buffer);
  alBufferData(buffer, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(std::span(samples).size_bytes()), clip.SampleRate());
  return buffer;
}

void AudioDevice::ForgetIdleMusic() {
  std::set<ALuint> playing;
  for (const Voice& voice : voices) {
    // A voice that has stopped still holds its buffer, which could then not be deleted.
    if (!IsVoiceBusy(voice.source)) alSourcei(voice.source, AL_BUFFER, 0);
    ALint buffer = 0;
    alGetSourcei(voice.source, AL_BUFFER, &buffer);
    playing.insert(buffer);
  }
  for (const auto& [name, buffer] : buffers) {
    ALint bytes = 0;
    alGetBufferi(buffer, AL_SIZE, &bytes);
    if (bytes <= LongClipBytes || playing.contains(buffer)) continue;
    alDeleteBuffers(1, &buffer);
    buffers.Remove(name);
  }
}

}  // namespace Engine
