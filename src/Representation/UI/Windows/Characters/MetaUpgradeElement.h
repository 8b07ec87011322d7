#pragma once

#include <string>

#include "Engine/Canvas/Sprite.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "GameModel/ShopData/Shop.h"
#include "Representation/UI/Services.h"

namespace Engine {
class AudioSource;
class Button;
class Image;
class TextLabel;
}  // namespace Engine

namespace Representation::UI::Windows::Characters {

/// One permanent upgrade: its level, and the button that buys the next.
class MetaUpgradeElement final : public Engine::Component {
 public:
  /// The level that the player has.
  int PurchaseCount() const;
  int MaxCount() const;
  const GameModel::ShopData::ShopEntry& ShopEntry() const;
  /// Of the next level; empty after the last.
  std::string TransactionId() const;

  void UpdateView();
  /// Does nothing at the last level.
  void BuyUpgradeButton();

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnLink() override;
  void OnEnable() override;
  void OnDisable() override { clicked.Clear(); }

  std::string shopId = "MetaUpgrades";
  std::string idUpgrade;
  Engine::Ref<Engine::SceneObject> activeState;
  Engine::Ref<Engine::SceneObject> inactiveState;
  Engine::Ref<Engine::TextLabel> nameLabel;
  Engine::Ref<Engine::TextLabel> currentLevelLabel;
  Engine::Ref<Engine::TextLabel> priceCurrentLevel;
  Engine::Ref<Engine::Image> image;
  Engine::SpriteAtlas atlas;
  /// Optional: played on a purchase.
  Engine::Ref<Engine::AudioSource> sound;
  Engine::Injected<Player> player;
  Engine::Injected<Configs> configs;
  Engine::Injected<TransactionUtils> transactionUtils;
  Engine::Injected<Localization> localization;
  Engine::Injected<UpgradeUtils> upgradeUtils;
  Engine::Injected<UINavigation> navigation;

  Engine::Ref<Engine::Button> button;
  Engine::Subscription clicked;
};

}  // namespace Representation::UI::Windows::Characters
