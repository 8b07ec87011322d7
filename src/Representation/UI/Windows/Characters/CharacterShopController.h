#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Task.h"
#include "Engine/Scene/Component.h"
#include "Representation/UI/Common/ShopUI/TransactionButtons.h"
#include "Representation/UI/Services.h"
#include "Representation/UI/Windows/Characters/CharacterShopItem.h"

namespace Engine {
class Button;
class ScrollView;
class TextLabel;
}  // namespace Engine

namespace Representation::UI::Windows::Characters {

/// The carousel of characters. An owned character becomes the player's as soon as it is shown.
class CharacterShopController final : public Engine::Component {
 public:
  int CountElements() const { return static_cast<int>(allItemsInScrollRect.size()); }

  /// Brings the shown card to the middle over so many seconds.
  void UpdateScrollPosition(float duration);
  /// The carousel does not wrap: at an end, these do nothing.
  void LeftRotateScroll() { Step(-1); }
  void RightRotateScroll() { Step(1); }
  /// Points the unlock button at the shown character.
  void CheckSkinStatus();
  void UpdateActiveCharacterId();

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnLink() override;
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void OnFrame() override { UpdateActiveCharacterId(); }
  void Step(int direction);
  const std::string& CurrentId() const { return allItemsInScrollRect.at(targetIndex)->ItemId; }

  Engine::Ref<Engine::ScrollView> scrollRect;
  Engine::Ref<Engine::Button> leftButton;
  Engine::Ref<Engine::Button> rightButton;
  Engine::Ref<Engine::TextLabel> skinLabel;
  /// Seconds for one step.
  float durationBase = 0.5F;
  Engine::Injected<Localization> localization;
  Engine::Injected<Player> player;
  Engine::Injected<Configs> configs;
  Engine::Injected<GlobalCommands> globalCommands;

  std::vector<Engine::Ref<CharacterShopItem>> allItemsInScrollRect;
  Engine::Ref<Common::ShopUI::TransactionViews::InventoryTransactionButton>
      inventoryTransactionButton;
  int targetIndex = 0;
  Engine::Task<> scrolling;
  Engine::Subscriptions subscriptions;
};

}  // namespace Representation::UI::Windows::Characters
