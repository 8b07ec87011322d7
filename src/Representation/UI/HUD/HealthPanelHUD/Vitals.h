#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Representation/UI/HUD/HudUtils.h"

namespace Representation::UI::HUD::HealthPanelHUD {

/// An actor's health as a bar and in figures, rounded up so that the living never read 0.
class HealthUI final : public Engine::Component {
 public:
  std::string TargetActorId = "Player";
  Engine::Ref<Engine::Slider> Slider;
  Engine::Ref<Engine::TextLabel> HealthText;
  Engine::Ref<Engine::TextLabel> MaxHealthText;

  Engine::Ref<GameModel::Actors::Actor> Target() const;

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnFrame() override;

  Engine::Injected<GameModel::Game::GameData> gameData;
};

/// How much armour an actor has left, and how much of each hit it takes while it lasts.
class ArmorUI final : public Engine::Component {
 public:
  std::string TargetActorId = "Player";

  Engine::Ref<GameModel::Actors::Actor> Target() const;

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnFrame() override;

  bool hideSliderOnArmorZero = false;
  Engine::Ref<Engine::Slider> slider;
  /// Its parent is shown and hidden with it.
  Engine::Ref<Engine::TextLabel> armorNegationLabel;
  Engine::Injected<GameModel::Game::GameData> gameData;
};

/// The session's spare lives.
class HeartsUI final : public Engine::Component {
 public:
  Engine::Ref<Engine::TextLabel> HeartsText;

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnFrame() override;

  Engine::Injected<Player> player;
};

}  // namespace Representation::UI::HUD::HealthPanelHUD
