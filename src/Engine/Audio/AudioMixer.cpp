/*
 * Passes a scene's bus settings and its decibel volume on to the `AudioSystem`; the component
 * keeps no volume itself, so `GetFloat` reads whatever the system holds now.
 */
#include "Engine/Audio/AudioMixer.h"

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Errors.h"
#include "Engine/Data/MemberTable.h"
#include "Engine/Data/Read.h"

namespace Engine {
namespace {

AudioSystem& MixWithParameter(std::string_view parameter) {
  if (parameter != "Volume") ThrowMissing("mixer parameter", parameter);
  return GetSystem<AudioSystem>();
}

}  // namespace

void AudioMixer::Describe(MemberTable& members) {
  members.Field("effectsDrive", effectsDrive);
  members.Field("effectsCeiling", effectsCeiling);
}

void AudioMixer::OnLink() {
  // One setting alone is enough: the other goes along empty and leaves its half of the bus
  // unchanged.
  if (effectsDrive || effectsCeiling) {
    GetSystem<AudioSystem>().SetEffectsBus(effectsDrive, effectsCeiling);
  }
}

void AudioMixer::SetFloat(std::string_view parameter, float value) {
  MixWithParameter(parameter).SetVolume(value);
}

float AudioMixer::GetFloat(std::string_view parameter) const {
  return MixWithParameter(parameter).Volume();
}

}  // namespace Engine
