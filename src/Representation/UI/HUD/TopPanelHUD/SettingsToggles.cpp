/*
 * Ties two toggle buttons to what they control, a panel and the master volume. The panel's button
 * is forced off on enabling and by two global events. The sound button keeps no setting of its
 * own: it reads the volume again on enabling and on each step, so a change made elsewhere shows
 * too.
 */
#include "Representation/UI/HUD/TopPanelHUD/SettingsToggles.h"

#include "Engine/Scene/Scene.h"
#include "GameModel/PlayerData/Player.h"
#include "Runtime/GameCommands/GlobalCommands.h"
#include "Runtime/GameEvents/GlobalEvents.h"

namespace Representation::UI::HUD::TopPanelHUD::Settings {

using namespace Engine;

void SettingsToggle::Describe(MemberTable& members) {
  ToggleButton::Describe(members);
  members.Field("settingsPanel", settingsPanel);
  members.Inject("globalEvents", globalEvents);
}

void SettingsToggle::OnEnable() {
  subscriptions += globalEvents->PlayerActivated.Subscribe([this] { ToggleOff(); });
  subscriptions += globalEvents->LevelRefreshStarted.Subscribe([this] { ToggleOff(); });
  ToggleOff();
}

void SettingsToggle::ToggleOff() {
  Toggled = false;
  // The panel is switched here along with the flag, so that the button and the panel agree.
  ToggleAction(false);
}

void SettingsToggle::ToggleAction(bool toggled) { settingsPanel->SetActive(toggled); }

void SoundToggle::Describe(MemberTable& members) {
  ToggleButton::Describe(members);
  members.Inject("player", player);
  members.Inject("globalCommands", globalCommands);
}

// The exact comparison works because `ToggleAction` stores 1 itself. A volume of 0.9 reads as off,
// and switching on then raises it to 1.
void SoundToggle::FollowVolume() { Toggled = player->Settings.MasterVolume.Value() == 1; }

void SoundToggle::ToggleAction(bool toggled) {
  player->Settings.MasterVolume.SetValue(toggled ? 1 : 0);
  // Nothing saves on the way out, and the player may well quit next.
  globalCommands->SaveGame->Execute();
}

}  // namespace Representation::UI::HUD::TopPanelHUD::Settings
