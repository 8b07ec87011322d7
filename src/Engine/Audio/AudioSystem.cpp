#include "Engine/Audio/AudioSystem.h"

#include <cmath>
#include <utility>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

namespace Engine {

AudioSystem::AudioSystem() = default;
AudioSystem::~AudioSystem() = default;

bool AudioSystem::OpenDevice() {
  pauses = Application::Get().PauseChanged.Subscribe([this](bool paused) {
    if (device) device->SetPaused(paused);
  });
  device.reset();
  return Use(AudioDevice::OpenSpeakers());
}

bool AudioSystem::OpenLoopback(bool limited) {
  device.reset();
  return Use(AudioDevice::OpenLoopback(LoopbackRate, limited));
}

bool AudioSystem::Use(std::unique_ptr<AudioDevice> opened) {
  device = std::move(opened);
  if (!device) Log::Warning("No audio device could be opened: the game will be silent");
  SetVolume(volume);
  return device != nullptr;
}

std::vector<float> AudioSystem::Listen(float seconds) {
  std::vector<float> samples(2 * static_cast<std::size_t>(std::lround(seconds * LoopbackRate)));
  if (device) device->Render(samples);
  return samples;
}

void AudioSystem::SetVolume(float decibels) {
  constexpr float Silence = -80;
  volume = decibels;
  if (device) device->SetGain(volume > Silence ? std::pow(10.F, volume / 20) : 0);
}

}  // namespace Engine
