#pragma once

#include "Engine/Core/Event.h"
#include "Representation/UI/Common/Buttons/ToggleButton.h"
#include "Representation/UI/Services.h"

namespace Representation::UI::HUD::TopPanelHUD::Settings {

/// Opens and closes the settings panel, which also closes by itself when a level loads or starts.
class SettingsToggle final : public Common::ToggleButton {
 public:
  void ToggleOff();

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void ToggleAction(bool toggled) override;

  Engine::Ref<Engine::SceneObject> settingsPanel;
  Engine::Injected<GlobalEvents> globalEvents;
  Engine::Subscriptions subscriptions;
};

/// Switches between full volume and silence. Any volume short of full shows as off.
class SoundToggle final : public Common::ToggleButton {
 public:
  void Describe(Engine::MemberTable& members) override;

 private:
  void OnEnable() override { FollowVolume(); }
  void OnStep() override { FollowVolume(); }
  void FollowVolume();
  void ToggleAction(bool toggled) override;

  Engine::Injected<Player> player;
  Engine::Injected<GlobalCommands> globalCommands;
};

}  // namespace Representation::UI::HUD::TopPanelHUD::Settings
