#pragma once

#include <string>
#include <vector>

#include "Engine/Canvas/Sprite.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "GameModel/Attributes/AttributeSheet.h"
#include "Representation/UI/HUD/HudUtils.h"

namespace Representation::UI::HUD::BulletsPanelHUD {

/// The button of one weapon, with its rounds and its reload.
class WeaponUI final : public Engine::Component {
 public:
  Engine::Ref<GameModel::Actors::Actor> Actor;
  /// The loadout's own sheet, whose magazine the shots empty.
  GameModel::Attributes::Sheet Weapon;

  bool Selected() const;
  void SwitchWeapon();

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnEnable() override;
  void OnDisable() override { click.Clear(); }
  void OnFrame() override;

  Engine::Ref<Engine::TextLabel> magCapacityLabel;
  /// Shown while the magazine is empty.
  Engine::Ref<Engine::SceneObject> reloadPanel;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::Image> weaponIcon;
  Engine::Ref<Engine::Button> button;
  /// Optional.
  Engine::SpriteAtlas atlas;
  Engine::Ref<Engine::Slider> reloadSlider;
  Engine::Subscription click;
};

/// Gives each of an actor's weapons one of the buttons below it, and names the one in hand.
class WeaponsPanel final : public Engine::Component {
 public:
  std::string TargetActorId = "Player";

  Engine::Ref<GameModel::Actors::Actor> Target() const;
  Engine::Ref<Runtime::Behaviours::Loadout> Loadout() const { return LoadoutOf(Target()); }

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnLink() override;
  void OnFrame() override;

  Engine::Ref<Engine::TextLabel> label;
  Engine::Ref<Engine::Animator> animator;
  Engine::Injected<GameModel::Game::GameData> gameData;
  Engine::Injected<Localization> localization;
  std::vector<Engine::Ref<WeaponUI>> weapons;
  std::string currentWeaponId = "None";
};

/// The player's reload, as a bar that is empty the rest of the time.
class ReloadTime final : public Engine::Component {
 public:
  Engine::Ref<Engine::Slider> Slider;

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnFrame() override;

  Engine::Injected<GameModel::Game::GameData> gameData;
};

}  // namespace Representation::UI::HUD::BulletsPanelHUD
