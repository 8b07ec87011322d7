/*
 * Deals upgrade cards after a won level, shows what the win paid and, on continue, buys the chosen
 * card and restarts the level flow. Each enabling builds the candidate ids, drops those with no
 * next level and draws from the rest without repeats, using seeds made from the session and level.
 * The cards in the views come first and the reward button takes the last draw. The entries come
 * from a shop that merges both tiers, since a drawn id may belong to either.
 */
#include "Representation/UI/Windows/LevelEnd/WinScreen.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/TextLabel.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/PlayerData/Player.h"
#include "Representation/ShowNumber.h"
#include "Runtime/GameCommands/GlobalCommands.h"
#include "Runtime/GameUtilities/Functions/TransactionUtils.h"
#include "Runtime/GameUtilities/Functions/UpgradeUtils.h"
#include "Utils/Collections/CollectionsExtensions.h"
#include "Utils/Collections/SeededRandom.h"

namespace Representation::UI::Windows {

using namespace Engine;
using namespace Utils::Collections;
using Common::WinScreenButtons::SessionUpgradeRewardButton;
using GameModel::ShopData::Shop;

void WinScreen::Describe(MemberTable& members) {
  Popup::Describe(members);
  members.Field("continueButton", continueButton);
  members.Field("gemLabel", gemLabel);
  members.Field("coinLabel", coinLabel);
  members.Field("shopIdT1", shopIdT1);
  members.Field("shopIdT2", shopIdT2);
  members.Inject("player", player);
  members.Inject("configs", configs);
  members.Inject("upgradeUtils", upgradeUtils);
  members.Inject("globalCommands", globalCommands);
  members.Inject("transactionUtils", transactionUtils);
}

void WinScreen::OnLink() {
  Popup::OnLink();
  sessionUpgradeViews = Object().GetComponentsInChildren<SessionUpgradeView>();
  sessionUpgradeRewardButton = Object().GetComponentInChildren<SessionUpgradeRewardButton>();
}

void WinScreen::OnWake() {
  // Subscribed once and kept until destruction, so it is the continued flag, reset in OnEnable,
  // that limits each showing to one click.
  continueClicked = continueButton->OnClick.Subscribe([this] { OnContinueClick(); });
}

void WinScreen::OnEnable() {
  Popup::OnEnable();
  continued = false;
  InitViews();
  UpdateLabels();
}

void WinScreen::InitViews() {
  const Shop shop = CombinedShop();
  std::vector<std::string> candidates = Candidates();
  RemoveMaxedOut(candidates);

  // Each card has a generator of its own, and each level its own run of ten seeds.
  constexpr std::int64_t SeedsPerLevel = 10;
  // Level 3 draws with offsets 30, 31, 32 and so on, and level 4 starts at 40; more than ten cards
  // would run into the next level's seeds.
  std::int64_t draw = player->Session.CurrentLevel * SeedsPerLevel;
  const auto deal = [&](auto& card) {
    // With two candidates left for four cards, the first two are filled and the others hidden. A
    // card hidden earlier is shown again here.
    card.Object().SetActive(!candidates.empty());
    if (candidates.empty()) return;
    SeededRandom random(OffsetSeed(player->Session.Seed(), draw++));
    const std::string drawn = RandomElementUsing(candidates, random);
    // Taken out so that no later card, the reward button included, offers the same upgrade.
    std::erase(candidates, drawn);
    card.SetUpgrade(shop.Entries.At(drawn));
  };
  for (const auto& card : sessionUpgradeViews) deal(*card);
  deal(*sessionUpgradeRewardButton);
}

Shop WinScreen::CombinedShop() const {
  Shop combined("CombineShop");
  for (const std::string& shopId : {shopIdT1, shopIdT2}) {
    for (const auto& [id, entry] : configs->Shops.At(shopId).Entries) {
      // Ids must be unique across the tiers, as the merged shop is looked up by id alone. A
      // duplicate throws on every deal, whether or not the second tier is in play.
      if (!combined.Entries.TryAdd(id, entry)) {
        throw std::invalid_argument(fmt::format("{} is in both {} and {}", id, shopIdT1, shopIdT2));
      }
    }
  }
  return combined;
}

std::vector<std::string> WinScreen::Candidates() const {
  std::vector<std::string> candidates;
  // The order matters: the seeded draw picks from this list, so reordering the shop's entries
  // changes what a given seed offers.
  for (const auto& [id, entry] : configs->Shops.At(shopIdT1).Entries) candidates.push_back(id);

  const auto* info = configs->LevelInfo.Find(player->Session.CurrentLevelId());
  // A level without an info row counts as not hard and gets the first tier only.
  if (!info || info->LevelType != "Hard") return candidates;
  for (const auto& [id, entry] : configs->Shops.At(shopIdT2).Entries) {
    if (IsUnlocked(id)) candidates.push_back(id);
  }
  return candidates;
}

bool WinScreen::IsUnlocked(const std::string& upgradeId) const {
  // An upgrade with no unlock row is open from the start. With a RequiredCount of 3, holding 2 of
  // the item keeps it out and 3 lets it in.
  const auto* unlock = configs->ItemsUnlock.Find(upgradeId);
  return !unlock ||
         player->SessionInventory.GetItem(unlock->RequiredItem)->Amount() >= unlock->RequiredCount;
}

void WinScreen::RemoveMaxedOut(std::vector<std::string>& candidates) const {
  // Gathered first and erased afterwards, since erasing inside the loop would invalidate its
  // iterators. The first log line therefore still lists the excluded ids.
  std::vector<std::string> excluded;
  for (const std::string& id : candidates) {
    if (upgradeUtils->HasNoNextUpgradeLvl(id)) excluded.push_back(id);
  }
  Log::Info(fmt::format("Upgrades: {}", fmt::join(candidates, ", ")));
  Log::Warning(fmt::format("Excluded Upgrades: {}", fmt::join(excluded, ", ")));
  for (const std::string& id : excluded) std::erase(candidates, id);
}

void WinScreen::UpdateLabels() {
  const auto& paid = globalCommands->WinLevel->Paid();
  ShowNumber(*gemLabel, paid.Gems);
  ShowNumber(*coinLabel, paid.Coins);
}

std::string WinScreen::GetActiveItemTransaction() const {
  for (const auto& card : sessionUpgradeViews) {
    // The first active card in view order decides, should several be on.
    if (card->Active()) return card->Upgrade().GetFirstTransaction();
  }
  return {};
}

void WinScreen::OnContinueClick() {
  if (std::exchange(continued, true)) return;
  // Continuing without a choice is allowed and buys nothing. The purchase is made before the
  // restart command is started.
  if (const std::string chosen = GetActiveItemTransaction(); !chosen.empty()) {
    transactionUtils->ExecuteTransaction(chosen);
  }
  globalCommands->RestartLevel->Execute().Forget();
}

}  // namespace Representation::UI::Windows
