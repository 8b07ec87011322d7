#pragma once

#include <string>

#include "Representation/Gameplay/ActorView.h"

namespace Engine {
class ParticleSystem;
}
namespace GameModel::Services::SoundEffects {
class SoundEffectsService;
}

namespace Representation::Gameplay::FOV {

/// Follows, every frame of a guard's life, whether it is searching or attacking.
class AlertView : public ActorView {
 public:
  void UpdateQuestionState();

 protected:
  virtual void Show(bool searchAvailable, bool attackAvailable) = 0;

 private:
  void OnFrame() override { UpdateQuestionState(); }
};

/// The marks over a guard's head. Each repeats while it holds, and plays out afterwards.
class AlertIndicator final : public AlertView {
 public:
  void Describe(Engine::MemberTable& members) override;

 private:
  void Show(bool searchAvailable, bool attackAvailable) override;

  Engine::Ref<Engine::ParticleSystem> question;
  Engine::Ref<Engine::ParticleSystem> alert;
};

/// Sounds once each time that a guard begins to search, and to attack.
class AlertSounds final : public AlertView {
 public:
  void Describe(Engine::MemberTable& members) override;

 private:
  void Show(bool searchAvailable, bool attackAvailable) override;
  void Play(const std::string& soundId);

  std::string questionSoundId = "EnemyInQuestion";
  std::string attackSoundId;
  bool searching = false;
  bool attacking = false;
  Engine::Injected<GameModel::Services::SoundEffects::SoundEffectsService> sounds;
};

}  // namespace Representation::Gameplay::FOV
