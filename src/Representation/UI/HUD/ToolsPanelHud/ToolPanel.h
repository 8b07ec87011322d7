#pragma once

#include <string>
#include <vector>

#include "Engine/Canvas/Sprite.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "GameModel/PlayerData/Inventory.h"
#include "Representation/UI/HUD/HudUtils.h"
#include "Utils/EngineUtils/Serialization/UDictionary.h"

namespace Representation::UI::HUD::ToolsPanelHud {

/// The slot of one tool. A tap takes the tool out, or puts it away.
class ToolUI final : public Engine::Component {
 public:
  Engine::Ref<GameModel::Actors::Actor> Actor;
  std::string ToolId;

  /// Null while the slot has no tool.
  GameModel::PlayerData::Inventory::Item InventoryItem() const;
  /// The tool is in use, and there is one left to use.
  bool Selected() const;
  void SwitchWeapon();

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnEnable() override;
  void OnDisable() override { click.Clear(); }
  void OnFrame() override { Redraw(); }
  void Redraw();

  Engine::Ref<Engine::TextLabel> capacityText;
  Engine::Ref<Engine::TextLabel> countText;
  Engine::Ref<Engine::Image> toolImage;
  /// The picture's colour once the last one is used up.
  Engine::Color spentColor{1};
  Engine::SpriteAtlas atlas;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::Button> button;
  Engine::Injected<Player> player;
  Engine::Subscription click;
};

/// Says how to use the tool that its object is named after, while that tool is out.
class ToolHint final : public Engine::Component {
 public:
  bool Active() const;
  void SetActive(bool active);

 private:
  void OnLink() override;

  Engine::Ref<Engine::Animator> animator;
};

/// Gives each of an actor's tools one of the slots below it, and shows the active tool's hint.
class ToolPanel final : public Engine::Component {
 public:
  std::string ActorId;

  Engine::Ref<GameModel::Actors::Actor> Actor() const { return FindActor(*level, ActorId); }
  Engine::Ref<Runtime::Behaviours::Loadout> Loadout() const { return LoadoutOf(Actor()); }

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnLink() override;
  void OnWake() override { Redraw(); }
  void OnFrame() override { Redraw(); }
  void Redraw();

  Engine::Injected<Level> level;
  std::vector<Engine::Ref<ToolUI>> tools;
  Utils::EngineUtils::Serialization::UDictionary<std::string, Engine::Ref<ToolHint>> toolHints;
};

}  // namespace Representation::UI::HUD::ToolsPanelHud
