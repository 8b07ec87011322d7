#pragma once

#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Task.h"
#include "Engine/Scene/Component.h"

namespace Runtime::Audio {

/// A sound that tells when it is over, so that its pool can take it back.
class SoundEffect : public Engine::Component {
 public:
  /// Waits out the delay, in game time, plays, and completes when the sound has ended.
  Engine::Task<> Play();

  void Describe(Engine::MemberTable& members) override;

  /// The fixed part of the delay and the most that chance adds to it, in seconds.
  float Delay = 0;
  float DelayRandomness = 0;
  Engine::Ref<Engine::AudioSource> AudioSource;
  /// Raised when the sound begins, after its delay.
  Engine::Event<> Started;

 protected:
  virtual void PlayInternal() = 0;

  void OnLink() override;
  void OnEnable() override;

 private:
  /// Plays whenever it is enabled.
  bool playOnAwake = false;
};

/// Varies its clip, pitch and loudness, so that a burst does not sound like one shot repeated.
class RandomSound final : public SoundEffect {
 public:
  void Describe(Engine::MemberTable& members) override;

  std::vector<Engine::AudioClip> AudioClips;

 private:
  void OnWake() override;
  void PlayInternal() override;

  /// What the source was given in its file, and the largest deviation from that either way.
  float pitch = 1;
  float loudness = 1;
  float pitchVariation = 0.2F;
  float loudnessVariation = 0;
};

}  // namespace Runtime::Audio
