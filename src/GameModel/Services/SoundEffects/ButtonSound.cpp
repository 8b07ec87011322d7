/*
 * Ties a button's click to the audio source on the same object: OnLink finds both, then OnWake
 * subscribes.
 */
#include "GameModel/Services/SoundEffects/ButtonSound.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Canvas/Button.h"
#include "Engine/Scene/Scene.h"

namespace GameModel::Services::SoundEffects {

void ButtonSound::PlaySound() const { audioSource->Play(); }

void ButtonSound::OnLink() {
  button = Object().RequireComponent<Engine::Button>();
  audioSource = Object().RequireComponent<Engine::AudioSource>();
}

void ButtonSound::OnWake() {
  // The handler holds a bare this, so OnDestroy must clear the subscription.
  click = button->OnClick.Subscribe([this] { PlaySound(); });
}

}  // namespace GameModel::Services::SoundEffects
