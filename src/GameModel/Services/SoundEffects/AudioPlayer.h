#pragma once

#include <optional>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Task.h"
#include "Engine/Core/Waits.h"
#include "Engine/Scene/Component.h"
#include "Utils/EngineUtils/Serialization/UDictionary.h"

namespace GameModel::Services::SoundEffects {

enum class MusicType { Menu, Win, Loose, Combat1 };

/// Plays the music, one piece at a time and always from its beginning. A type without a clip
/// brings silence.
class AudioPlayer final : public Engine::Component {
 public:
  void PlayLoop(MusicType musicType);
  /// Completes when the piece has ended or another has taken its place.
  Engine::Task<> PlayOneShot(MusicType musicType);
  /// Ends the wait of a pending `PlayOneShot`; the piece plays on.
  void TriggerCancel();

  void Describe(Engine::MemberTable& members) override;

  Utils::EngineUtils::Serialization::UDictionary<MusicType, Engine::AudioClip> AudioMaps;

 private:
  void OnLink() override;
  void Play(MusicType musicType, bool loop);

  /// By default the one on its own object.
  Engine::Ref<Engine::AudioSource> audioSource;
  std::optional<Engine::CancellationSource> cts;
};

}  // namespace GameModel::Services::SoundEffects
