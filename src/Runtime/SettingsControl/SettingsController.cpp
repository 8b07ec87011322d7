/*
 * Carries the player's master volume to the mixer, first when the component starts and then on
 * each change.
 */
#include "Runtime/SettingsControl/SettingsController.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/PlayerData/Player.h"

namespace Runtime::SettingsControl {

using namespace Engine;

void SettingsController::Describe(MemberTable& members) {
  members.Field("audioMixer", audioMixer);
  members.Inject("player", player);
}

// Covers later changes; OnStart pushes the value that is already there.
void SettingsController::OnWake() {
  volumeChanged =
      player->Settings.MasterVolume.OnValueChange.Subscribe([this] { OnMasterVolumeChange(); });
}

void SettingsController::OnMasterVolumeChange() {
  constexpr float Silence = -80;
  const float volume = player->Settings.MasterVolume.Value();
  // The logarithm has no finite value at zero, so zero and below go straight to the floor.
  audioMixer->SetFloat("Volume", volume > 0 ? std::clamp(std::log(volume), Silence, 0.F) : Silence);
}

}  // namespace Runtime::SettingsControl
