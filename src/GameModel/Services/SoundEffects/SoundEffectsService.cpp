/*
 * Hands out pooled sounds and the cues that go with them. A sound's pool is found by id and made
 * on demand; the sound is named after that id, placed and played, and `PlayAndReturn` gives it
 * back once it has ended. When it begins, its `Started` event passes its source and its distance
 * from the hero to `copies`. Cues share one pool and come back by time instead.
 */
#include "GameModel/Services/SoundEffects/SoundEffectsService.h"

#include <fmt/format.h>

#include <array>
#include <exception>

#include "Engine/Core/Log.h"
#include "GameModel/Actors/Actor.h"
#include "GameModel/LevelData/Level.h"
#include "GameModel/Services/Spawners/Providers.h"

namespace GameModel::Services::SoundEffects {

using namespace Engine;
using namespace Spawners;
using Runtime::SoundCue;
using Runtime::SoundData;
using Runtime::Audio::SoundEffect;

namespace {

constexpr std::array PreloadSFX{
    "AssaultRifle",    "BarrelExplosion",  "BloodHit",        "Coin",   "EnemyInQuestionLow",
    "EnemyInQuestion", "GrenadeExplosion", "GrenadeLauncher", "Magnum", "Minigun",
    "Pistol",          "Shotgun",          "CoinCollect"};

constexpr std::string_view CueTemplate = "SoundCue";

}  // namespace

SoundEffectsService::SoundEffectsService() = default;
SoundEffectsService::~SoundEffectsService() = default;

void SoundEffectsService::Describe(MemberTable& members) { members.Inject("level", level); }

void SoundEffectsService::Preload() {
  for (const char* soundId : PreloadSFX) PrepareSFX(soundId);
  PrepareSoundCue();
}

void SoundEffectsService::PrepareSFX(std::string_view soundId) {
  // The id "Pistol" is looked up as "PistolSFX", but its pool is kept under "Pistol".
  if (const Template prototype = Template::Find(fmt::format("{}SFX", soundId))) {
    soundEffects.Set(soundId, MakeProvider<SfxProvider>(soundId, prototype));
  } else {
    Log::Warning(fmt::format("Sound with id {} not found", soundId));
  }
}

void SoundEffectsService::PrepareSoundCue() {
  if (const Template prototype = Template::Find(CueTemplate)) {
    soundCueProvider = MakeProvider<SoundCueProvider>(CueTemplate, prototype);
  } else {
    Log::Warning("SoundCue not found");
  }
}

auto SoundEffectsService::CreateSoundEffect(Vec3 position, std::string soundId) -> StartedSound {
  if (!EnsureSFX(soundId)) ThrowMissing("template", soundId + "SFX.yaml");
  co_return StartSound(position, soundId);
}

auto SoundEffectsService::CreateSoundEffect(Vec3 position, float cueDuration, SoundData data)
    -> StartedSound {
  if (!EnsureSFX(data.Id)) co_return nullptr;
  SoundEffect& sound = StartSound(position, data.Id);
  CreateSoundCue(position, cueDuration, data);
  co_return sound;
}

void SoundEffectsService::CreateSoundCue(Vec3 worldPosition, float duration,
                                         const SoundData& data) {
  // While the pool is missing, each call looks for the template again, and so logs the warning
  // again.
  if (!soundCueProvider) PrepareSoundCue();
  if (!soundCueProvider) return;
  SoundCue& cue = *soundCueProvider->Get(worldPosition, Axis::Forward).Item;
  cue.Data = data;
  ReturnSoundCueDelayed(cue, duration);
}

// The name given in `StartSound` is the key, so renaming a sound while it is out would send it to
// the wrong pool or to none.
void SoundEffectsService::ReturnSFX(SoundEffect& sound) {
  soundEffects.At(sound.Name())->Return(sound);
}

void SoundEffectsService::ReturnSFXDelayed(SoundEffect& sound, float seconds) {
  soundEffects.At(sound.Name())->ReturnDelayed(sound, seconds).Forget();
}

void SoundEffectsService::ReturnSoundCue(SoundCue& cue) { CuePool().Return(cue); }

void SoundEffectsService::ReturnSoundCueDelayed(SoundCue& cue, float seconds) {
  CuePool().ReturnDelayed(cue, seconds).Forget();
}

void SoundEffectsService::ReturnAllSoundCues() {
  if (soundCueProvider) soundCueProvider->ReturnAll();
}

bool SoundEffectsService::EnsureSFX(std::string_view soundId) {
  if (!soundEffects.Contains(soundId)) PrepareSFX(soundId);
  // `PrepareSFX` reports a missing template only to the log, so a second look tells whether it
  // made a pool.
  return soundEffects.Contains(soundId);
}

SoundEffect& SoundEffectsService::StartSound(Vec3 position, std::string_view soundId) {
  SoundEffect& sound = *soundEffects.At(soundId)->Get().Item;
  // Its name is how it finds its way back.
  sound.Object().SetName(soundId);
  sound.GetTransform().SetPosition(position);
  // A sound that has been out before keeps its one subscription. A new one must subscribe before
  // it plays, or its first start could be missed.
  if (!merging.contains(&sound)) {
    merging.emplace(&sound, sound.Started.Subscribe([this, &sound] { MergeCopies(sound); }));
  }
  PlayAndReturn(sound).Forget();
  return sound;
}

Task<> SoundEffectsService::PlayAndReturn(Ref<SoundEffect> sound) {
  try {
    co_await sound->Play();
  } catch (const std::exception& failure) {
    // A failed play is logged and goes on to the return below, so that the sound is not lost to
    // its pool.
    Log::Exception(failure);
  }
  // The wait may outlast the sound itself, and then there is nothing to return.
  if (sound) ReturnSFX(*sound);
}

void SoundEffectsService::MergeCopies(SoundEffect& sound) {
  copies.Started(*sound.AudioSource, DistanceToListener(sound.GetTransform().Position()));
}

float SoundEffectsService::DistanceToListener(Vec3 position) const {
  if (!level) return 0;
  const auto hero = level->Player();
  return hero ? glm::distance(hero->GetTransform().Position(), position) : 0;
}

SoundCueProvider& SoundEffectsService::CuePool() const {
  // Returning a cue when no pool was made throws, whereas `ReturnAllSoundCues` then does nothing.
  if (!soundCueProvider) ThrowMissing("pool", CueTemplate);
  return *soundCueProvider;
}

}  // namespace GameModel::Services::SoundEffects
