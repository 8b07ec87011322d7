#include "Engine/Audio/AudioSystem.h"

#include <cmath>
#include <utility>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/Limiter.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

namespace Engine {

namespace {

float Amplitude(float decibels) { return std::pow(10.F, decibels / 20); }

}  // namespace

AudioSystem::AudioSystem() = default;
AudioSystem::~AudioSystem() = default;

bool AudioSystem::OpenDevice() {
  pauses = Application::Get().PauseChanged.Subscribe([this](bool paused) {
    if (device) device->SetPaused(paused);
  });
  effects.reset();
  device.reset();
  return Use(AudioDevice::OpenSpeakers(), true);
}

bool AudioSystem::OpenLoopback(bool limited) {
  effects.reset();
  device.reset();
  return Use(AudioDevice::OpenLoopback(LoopbackRate, limited), false);
}

bool AudioSystem::Use(std::unique_ptr<AudioDevice> opened, bool speakers) {
  device = std::move(opened);
  toSpeakers = speakers;
  if (!device) {
    Log::Warning("No audio device could be opened: the game will be silent");
    return false;
  }
  // The bus is mixed by hand, a piece at a time, into the output's stream.
  effects = AudioDevice::OpenLoopback(LoopbackRate, false);
  limiter = std::make_unique<Limiter>(effectsSettings, LoopbackRate);
  if (!effects) Log::Warning("The effects bus could not be opened: they play unheld");
  if (effects && !speakers) FeedEffects(LoopbackAhead);
  SetVolume(volume);
  return true;
}

AudioDevice* AudioSystem::Device(bool effectsBus) const {
  return effectsBus && effects ? effects.get() : device.get();
}

void AudioSystem::SetEffectsBus(float driveDecibels, float ceilingDecibels) {
  effectsSettings.drive = Amplitude(driveDecibels);
  effectsSettings.ceiling = Amplitude(ceilingDecibels);
  if (limiter) limiter = std::make_unique<Limiter>(effectsSettings, LoopbackRate);
}

std::vector<float> AudioSystem::Listen(float seconds) {
  const auto frames = static_cast<int>(std::lround(seconds * LoopbackRate));
  std::vector<float> samples(2 * static_cast<std::size_t>(frames));
  if (effects) FeedEffects(frames);
  if (device) device->Render(samples);
  return samples;
}

void AudioSystem::OnEndFrame() {
  if (!toSpeakers || !effects) return;
  const int wanted = static_cast<int>(SpeakersAhead * LoopbackRate) - device->StreamedAhead();
  if (wanted > 0) FeedEffects(wanted);
}

void AudioSystem::FeedEffects(int frames) {
  std::vector<float> samples(2 * static_cast<std::size_t>(frames));
  effects->Render(samples);
  limiter->Process(samples);
  device->Stream(samples, LoopbackRate);
}

void AudioSystem::SetVolume(float decibels) {
  constexpr float Silence = -80;
  volume = decibels;
  if (device) device->SetGain(volume > Silence ? Amplitude(volume) : 0);
}

}  // namespace Engine
