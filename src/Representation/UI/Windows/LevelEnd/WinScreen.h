#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "GameModel/ShopData/Shop.h"
#include "Representation/UI/Common/Popups/Popup.h"
#include "Representation/UI/Services.h"
#include "Representation/UI/Windows/LevelEnd/UpgradeCards.h"

namespace Engine {
class Button;
class TextLabel;
}  // namespace Engine

namespace Representation::UI::Windows {

/// Comes between two levels: it shows what the win paid, and offers upgrades for the rest of the
/// run. One seed and level always offer the same cards. The win command has paid before it opens
/// this; what the screen grants is the card chosen here.
class WinScreen final : public Common::Popup {
 public:
  /// Deals the cards, then the extra one. Those for which no upgrade is left are hidden.
  void InitViews();
  void UpdateLabels();
  /// Of the chosen card; empty when there is none.
  std::string GetActiveItemTransaction() const;
  /// Grants the chosen card once for each showing, however often it is called.
  void OnContinueClick();

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnLink() override;
  void OnWake() override;
  void OnEnable() override;
  void OnDestroy() override { continueClicked.Clear(); }

  GameModel::ShopData::Shop CombinedShop() const;
  /// The first tier and, after a hard level, what has been unlocked of the second.
  std::vector<std::string> Candidates() const;
  bool IsUnlocked(const std::string& upgradeId) const;
  void RemoveMaxedOut(std::vector<std::string>& candidates) const;

  Engine::Ref<Engine::Button> continueButton;
  Engine::Ref<Engine::TextLabel> gemLabel;
  Engine::Ref<Engine::TextLabel> coinLabel;
  std::string shopIdT1 = "SessionUpgradesT1";
  std::string shopIdT2 = "SessionUpgradesT2";
  Engine::Injected<Player> player;
  Engine::Injected<Configs> configs;
  Engine::Injected<UpgradeUtils> upgradeUtils;
  Engine::Injected<GlobalCommands> globalCommands;
  Engine::Injected<TransactionUtils> transactionUtils;

  std::vector<Engine::Ref<SessionUpgradeView>> sessionUpgradeViews;
  Engine::Ref<Common::WinScreenButtons::SessionUpgradeRewardButton> sessionUpgradeRewardButton;
  bool continued = false;
  Engine::Subscription continueClicked;
};

}  // namespace Representation::UI::Windows
