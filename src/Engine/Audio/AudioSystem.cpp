/*
 * Owns the output device, the effects bus and the mix that renders both, and drives them from two
 * sides. Sounds are queued on the devices by the game's thread, and `Publish` applies them under
 * the hand-off's lock; the speakers' callback, or `Listen` in loopback, then pulls samples through
 * `Mix` under the same lock. The mix holds plain pointers to the devices, so it must be emptied
 * before they are destroyed.
 */
#include "Engine/Audio/AudioSystem.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <utility>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Device.h"

namespace Engine {

namespace {

// Every 20 dB is a factor of ten: 0 dB gives 1 and -20 dB gives 0.1.
float Amplitude(float decibels) { return std::pow(10.F, decibels / 20); }

/// Frames that the speakers ask for at a time: short enough to keep the output close behind the
/// game, long enough for a busy machine to keep up.
constexpr int SpeakerFrames = 512;

}  // namespace

AudioSystem::AudioSystem() = default;

AudioSystem::~AudioSystem() { CloseSpeakers(); }

bool AudioSystem::OpenDevice() {
  CloseSpeakers();
  pauses = Application::Get().PauseChanged.Subscribe([this](bool paused) {
    // The subscription outlives the speakers, so a pause that comes when none are open must do
    // nothing.
    if (speakers) SDL_PauseAudioDevice(speakers, paused ? 1 : 0);
  });
  // The devices and the mix stand before the speakers open, so the first callback already finds
  // something to render.
  if (!Use(AudioDevice::OpenLoopback(LoopbackRate), true)) return false;

  SDL_AudioSpec wanted{};
  wanted.freq = LoopbackRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = SpeakerFrames;
  wanted.callback = [](void* system, Uint8* bytes, int length) { Pull(system, bytes, length); };
  wanted.userdata = this;
  {
    // Without a sound card the drivers fill the terminal with lines that only say so again.
    const Device::TerminalSilence silence;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      speakers = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
      // The subsystem is left at once when no device opened, because `CloseSpeakers` returns early
      // without speakers and would not balance the init.
      if (!speakers) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  }
  if (!speakers) {
    // Dropping the devices makes `Device` answer null, so sources queue nothing that no callback
    // would ever take.
    Use(nullptr, false);
    Log::Warning("No audio device could be opened: the game will be silent");
    return false;
  }
  // SDL opens a device paused; the callback runs only from here on.
  SDL_PauseAudioDevice(speakers, 0);
  return true;
}

bool AudioSystem::OpenLoopback(bool limited) {
  CloseSpeakers();
  if (Use(AudioDevice::OpenLoopback(LoopbackRate), limited)) return true;
  Log::Warning("No audio device could be opened: the game will be silent");
  return false;
}

bool AudioSystem::Use(std::unique_ptr<AudioDevice> opened, bool limited) {
  // The old sum goes first, under the lock, since it still points at the devices that the next
  // lines destroy.
  mix.With([](AudioMix& sum) { sum = AudioMix(); });
  effects.reset();
  device = std::move(opened);
  if (!device) return false;
  effects = AudioDevice::OpenLoopback(LoopbackRate);
  if (!effects) Log::Warning("The effects bus could not be opened: they play unheld");
  mix.With([&](AudioMix& sum) {
    sum = AudioMix(*device, effects.get(), effectsSettings, LoopbackRate, limited);
  });
  // The new sum was built from the current settings, so a change still waiting is already in it.
  retuned = false;
  return true;
}

void AudioSystem::CloseSpeakers() {
  if (!speakers) return;
  // This waits for the period being mixed, and no other starts.
  SDL_CloseAudioDevice(std::exchange(speakers, 0));
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  Use(nullptr, false);
}

AudioDevice* AudioSystem::Device(bool effectsBus) const {
  // Without a bus the effects fall back to the main output, so they stay audible.
  return effectsBus && effects ? effects.get() : device.get();
}

void AudioSystem::SetEffectsBus(std::optional<float> driveDecibels,
                                std::optional<float> ceilingDecibels) {
  if (driveDecibels) effectsSettings.drive = Amplitude(*driveDecibels);
  if (ceilingDecibels) effectsSettings.ceiling = Amplitude(*ceilingDecibels);
  // Only noted here: the limiter belongs to the mix, which `Publish` changes under the lock.
  retuned = true;
}

void AudioSystem::SetVolume(float decibels) { volume = decibels; }

AudioSystem::Statistics AudioSystem::MixStatistics() const {
  return {mixedFrames.load(std::memory_order_relaxed),
          static_cast<double>(mixingNanoseconds.load(std::memory_order_relaxed)) * 1e-9};
}

void AudioSystem::OnEndFrame() {
  // SDL reports a device that was lost as stopped, while one that is merely paused has a status of
  // its own.
  if (speakers && SDL_GetAudioDeviceStatus(speakers) == SDL_AUDIO_STOPPED) {
    Log::Warning("The audio device was lost: the game goes on in silence");
    CloseSpeakers();
  }
  Publish();
}

void AudioSystem::Publish() {
  if (!device) return;
  constexpr float Silence = -80;
  // The formula would still give 0.0001 at -80 dB; the cut makes it true silence.
  const float gain = volume > Silence ? Amplitude(volume) : 0;
  // Only OpenAL's own calls, no load: what was asked is noted, and its clips loaded, already.
  mix.With([&](AudioMix& sum) {
    // Both devices take their commands within one hold of the lock, so no block can be rendered
    // between the bus and the output.
    if (effects) effects->Apply(sum.Blocks());
    device->Apply(sum.Blocks());
    if (std::exchange(retuned, false)) sum.Retune(effectsSettings);
    sum.SetGain(gain);
  });
}

std::vector<float> AudioSystem::Listen(float seconds) {
  const auto frames = static_cast<int>(std::lround(seconds * LoopbackRate));
  std::vector<float> samples(2 * static_cast<std::size_t>(frames));
  Publish();
  // With speakers open their callback is the one to mix, so the samples returned stay zero.
  if (device && !speakers) Mix(samples);
  return samples;
}

void AudioSystem::Pull(void* system, unsigned char* bytes, int length) {
  auto* floats = reinterpret_cast<float*>(bytes);  // NOLINT(*-reinterpret-cast): SDL's own format
  // SDL counts in bytes: 4096 of them are 1024 floats, or 512 stereo frames.
  static_cast<AudioSystem*>(system)->Mix(
      {floats, static_cast<std::size_t>(length) / sizeof(float)});
}

void AudioSystem::Mix(std::span<float> stereo) {
  // The clock starts before the lock is taken, so a wait for the game's hand-off counts as well.
  const auto start = std::chrono::steady_clock::now();
  mix.With([&](AudioMix& sum) { sum.Render(stereo); });
  mixedFrames.fetch_add(stereo.size() / 2, std::memory_order_relaxed);
  const auto spent = std::chrono::steady_clock::now() - start;
  mixingNanoseconds.fetch_add(
      static_cast<std::uint64_t>(
          std::chrono::duration_cast<std::chrono::nanoseconds>(spent).count()),
      std::memory_order_relaxed);
}

}  // namespace Engine
