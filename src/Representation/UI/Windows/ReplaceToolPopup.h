#pragma once

#include <string>

#include "Engine/Canvas/Sprite.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Representation/UI/Common/Popups/Popup.h"
#include "Representation/UI/Services.h"
#include "Runtime/Behaviours/Shop/ShopItemZone.h"

namespace Engine {
class Button;
class Image;
class ToggleGroup;
}  // namespace Engine

namespace Representation::UI::Windows {

/// Shows one of the tools that the player carries, on a toggle of the replace-tool popup.
class ToolController final : public Engine::Component {
 public:
  void Describe(Engine::MemberTable& members) override;

  std::string ToolId;

 private:
  void OnEnable() override { ShowTool(); }
  void OnFrame() override { ShowTool(); }
  void ShowTool();

  Engine::SpriteAtlas shopAtlas;
  Engine::Ref<Engine::Image> image;
  /// Which of the tools, from 0.
  int indexElement = 0;
  Engine::Injected<Equipment> equipment;
};

/// Asks which tool is to make room for the one that a shop slot sells.
class ReplaceToolPopup final : public Common::Popup, public Runtime::Behaviours::IShopSlotPopup {
 public:
  /// Gives up the chosen tool, buys the slot's and closes. A sale that falls through costs no tool.
  void ChangeTool();
  void SetShopItemZone(Engine::Ref<Runtime::Behaviours::ShopItemZone> slot) override {
    ShopItemZone = slot;
  }

  void Describe(Engine::MemberTable& members) override;

  Engine::Ref<Runtime::Behaviours::ShopItemZone> ShopItemZone;

 private:
  void OnWake() override;
  void OnDestroy() override { accepted.Clear(); }
  bool CanBuy() const;
  void GiveUp(const std::string& toolId);

  Engine::Ref<Engine::ToggleGroup> toggleGroup;
  Engine::Ref<Engine::Button> acceptButton;
  Engine::Injected<Player> player;
  Engine::Injected<Level> level;
  Engine::Injected<UINavigation> navigation;
  Engine::Injected<TransactionUtils> transactionUtils;
  Engine::Subscription accepted;
};

}  // namespace Representation::UI::Windows
