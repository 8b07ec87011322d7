#pragma once

#include <string>

#include "Engine/Canvas/Sprite.h"
#include "Engine/Scene/Component.h"
#include "GameModel/ShopData/Shop.h"
#include "Representation/UI/Common/Buttons/FlowButton.h"
#include "Representation/UI/Services.h"

namespace Engine {
class Image;
class TextLabel;
class Toggle;
}  // namespace Engine

namespace Representation::UI::Windows {

/// The picture and the words of an upgrade on offer.
class UpgradeFace {
 public:
  void Show(const std::string& upgradeId) const;

  void Describe(Engine::MemberTable& members);

 private:
  Engine::SpriteAtlas shopAtlas;
  Engine::Ref<Engine::Image> image;
  Engine::Ref<Engine::TextLabel> labelName;
  Engine::Ref<Engine::TextLabel> labelBonus;
  Engine::Injected<Localization> localization;
  Engine::Injected<UpgradeUtils> upgradeUtils;
};

/// One of the cards that the player chooses between after a level.
class SessionUpgradeView final : public Engine::Component {
 public:
  const GameModel::ShopData::ShopEntry& Upgrade() const { return upgrade; }
  void SetUpgrade(const GameModel::ShopData::ShopEntry& entry);
  /// It is on offer, and chosen.
  bool Active() const;

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnLink() override;
  void OnFrame() override;

  UpgradeFace face;
  Engine::Ref<Engine::SceneObject> frame;
  Engine::Ref<Engine::Toggle> toggle;
  GameModel::ShopData::ShopEntry upgrade;
};

}  // namespace Representation::UI::Windows

namespace Representation::UI::Common::WinScreenButtons {

/// A further card, granted for an advertisement on top of the chosen one.
class SessionUpgradeRewardButton final : public FlowButton {
 public:
  const GameModel::ShopData::ShopEntry& Upgrade() const { return upgrade; }
  void SetUpgrade(const GameModel::ShopData::ShopEntry& entry);
  /// Puts it on offer again.
  void RewertState() { SetGranted(false); }
  /// Grants the upgrade, once for each offer.
  void OnReward();

  void Describe(Engine::MemberTable& members) override;

 private:
  Engine::Task<> Run() override;
  void SetGranted(bool value);

  Windows::UpgradeFace face;
  Engine::Ref<Engine::Image> checkmark;
  Engine::Ref<Engine::Image> adsImage;
  Engine::Injected<TransactionUtils> transactionUtils;
  Engine::Injected<IAds> ads;
  GameModel::ShopData::ShopEntry upgrade;
  bool granted = false;
};

}  // namespace Representation::UI::Common::WinScreenButtons
