#include "Engine/Audio/AudioMixer.h"

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Errors.h"

namespace Engine {
namespace {

AudioSystem& MixWithParameter(std::string_view parameter) {
  if (parameter != "Volume") ThrowMissing("mixer parameter", parameter);
  return GetSystem<AudioSystem>();
}

}  // namespace

void AudioMixer::SetFloat(std::string_view parameter, float value) {
  MixWithParameter(parameter).SetVolume(value);
}

float AudioMixer::GetFloat(std::string_view parameter) const {
  return MixWithParameter(parameter).Volume();
}

}  // namespace Engine
