/*
 * Plays a sound after a delay and lets the caller await its end. `Play` waits, calls the
 * subclass's `PlayInternal`, raises `Started`, and then waits until the source is silent.
 * `RandomSound` fills in the middle step with a random clip, pitch and volume.
 */
#include "GameModel/Services/SoundEffects/SoundEffect.h"

#include <cmath>

#include "Engine/Core/Random.h"
#include "Engine/Scene/Scene.h"
#include "Utils/Collections/CollectionsExtensions.h"

namespace Runtime::Audio {

using namespace Engine;

void SoundEffect::Describe(MemberTable& members) {
  members.Field("playOnAwake", playOnAwake);
  members.Field("delay", Delay);
  members.Field("delayRandomness", DelayRandomness);
}

void SoundEffect::OnLink() {
  AudioSource = Object().RequireComponent<Engine::AudioSource>();
  AudioSource->PlayOnAwake = false;
}

void SoundEffect::OnEnable() {
  if (playOnAwake) Play().Forget();
}

Task<> SoundEffect::Play() {
  // Cut to whole milliseconds: with `Delay` 0.5 and a draw of 0.1239 the product is 623.9, so 623
  // is kept and the wait is 0.623 seconds.
  const float milliseconds = std::trunc((Delay + Random::Range(0.F, DelayRandomness)) * 1000);
  co_await Engine::Delay(milliseconds / 1000);
  PlayInternal();
  Started.Raise();
  co_await WaitWhile([this] { return AudioSource && AudioSource->IsPlaying(); }, Life());
}

void RandomSound::Describe(MemberTable& members) {
  SoundEffect::Describe(members);
  members.Field("audioClips", AudioClips);
  members.Field("pitchVariation", pitchVariation);
  members.Field("loudnessVariation", loudnessVariation);
}

void RandomSound::OnWake() {
  // Later plays vary from these, not from the last play's values, so deviations do not add up.
  pitch = AudioSource->Pitch();
  loudness = AudioSource->Volume();
}

void RandomSound::PlayInternal() {
  AudioSource->SetClip(Utils::Collections::RandomElement(AudioClips));
  AudioSource->SetPitch(pitch + Random::Range(-pitchVariation, pitchVariation));
  AudioSource->SetVolume(loudness + Random::Range(-loudnessVariation, loudnessVariation));
  if (AudioSource->Clip()) AudioSource->Play();
}

}  // namespace Runtime::Audio
