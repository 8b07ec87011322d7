#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Task.h"
#include "Engine/Data/MemberTable.h"
#include "GameModel/Services/SoundEffects/SoundCopies.h"
#include "GameModel/Services/SoundEffects/SoundCue.h"
#include "GameModel/Services/SoundEffects/SoundEffect.h"

namespace GameModel::Services::Spawners {
class SfxProvider;
class SoundCueProvider;
}  // namespace GameModel::Services::Spawners

namespace GameModel::LevelData {
class Level;
}

namespace GameModel::Services::SoundEffects {

/// The pools of the sounds that the player hears, from the templates named by their ids and "SFX",
/// and of the cues by which guards hear them. The player listens from where his hero stands.
class SoundEffectsService final : public Engine::Tracked {
 public:
  /// Done as soon as the sound has been started, so most callers just `Forget` it.
  using StartedSound = Engine::Task<Engine::Ref<Runtime::Audio::SoundEffect>>;

  SoundEffectsService();
  ~SoundEffectsService() override;

  void Preload();
  /// Each makes its pool anew. A missing template logs a warning and makes none.
  void PrepareSFX(std::string_view soundId);
  void PrepareSoundCue();

  /// A sound for the player's ears alone. It comes back by itself. A missing template fails the
  /// task.
  StartedSound CreateSoundEffect(Engine::Vec3 position, std::string soundId);
  /// A sound that guards hear too, for `cueDuration` seconds. Without a template there is neither
  /// sound nor cue, and the result is empty.
  StartedSound CreateSoundEffect(Engine::Vec3 position, float cueDuration, Runtime::SoundData data);
  /// A noise for the guards alone.
  void CreateSoundCue(Engine::Vec3 worldPosition, float duration, const Runtime::SoundData& data);

  void ReturnSFX(Runtime::Audio::SoundEffect& sound);
  void ReturnSFXDelayed(Runtime::Audio::SoundEffect& sound, float seconds);
  void ReturnSoundCue(Runtime::SoundCue& cue);
  void ReturnSoundCueDelayed(Runtime::SoundCue& cue, float seconds);
  /// Takes back every cue, so that the guards of the next level hear nothing of the last.
  void ReturnAllSoundCues();

  void Describe(Engine::MemberTable& members);

 private:
  /// False when there is no such template.
  bool EnsureSFX(std::string_view soundId);
  Runtime::Audio::SoundEffect& StartSound(Engine::Vec3 position, std::string_view soundId);
  Engine::Task<> PlayAndReturn(Engine::Ref<Runtime::Audio::SoundEffect> sound);
  void MergeCopies(Runtime::Audio::SoundEffect& sound);
  /// From the hero; without one, every sound is as near.
  float DistanceToListener(Engine::Vec3 position) const;
  Spawners::SoundCueProvider& CuePool() const;

  Engine::OrderedMap<std::string, std::unique_ptr<Spawners::SfxProvider>> soundEffects;
  std::unique_ptr<Spawners::SoundCueProvider> soundCueProvider;
  SoundCopies copies;
  /// Each pooled sound tells the copies when it begins, through a subscription of its own.
  std::map<const Runtime::Audio::SoundEffect*, Engine::Subscription> merging;
  Engine::Injected<LevelData::Level> level;
};

}  // namespace GameModel::Services::SoundEffects
