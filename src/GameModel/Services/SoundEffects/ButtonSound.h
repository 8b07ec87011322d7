#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class AudioSource;
class Button;
}  // namespace Engine

namespace GameModel::Services::SoundEffects {

/// Plays the audio source of its object when the button there is tapped.
class ButtonSound final : public Engine::Component {
 public:
  void PlaySound() const;

 private:
  void OnLink() override;
  void OnWake() override;
  void OnDestroy() override { click.Clear(); }

  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::AudioSource> audioSource;
  Engine::Subscription click;
};

}  // namespace GameModel::Services::SoundEffects
