/*
 * Turns a tap, or a watched advertisement, into one transaction. OnLink finds the engine button,
 * OnWake subscribes to the event that starts the sale, and both routes end in Transact. The locked
 * state, the labels and whether the advertisement can be had are worked out again on each frame
 * from the inventory and the prices, so no one has to tell a button that something was bought
 * elsewhere.
 */
#include "Representation/UI/Common/ShopUI/TransactionButtons.h"

#include <fmt/format.h>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/TextLabel.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/PlayerData/Player.h"
#include "GameModel/UIModel/UINavigation.h"
#include "Runtime/GameUtilities/Functions/TransactionUtils.h"

namespace Representation::UI::Common::ShopUI::TransactionViews {

using namespace Engine;
using GameModel::PlayerData::Inventory;
using GameModel::PlayerData::InventoryItem;

void TransactionButton::Describe(MemberTable& members) {
  members.Field("transactionId", TransactionId);
  members.Field("sound", sound);
  members.Inject("transactionUtils", transactionUtils);
  members.Inject("configs", configs);
}

void TransactionButton::Transact() {
  // A refusal ends here, without sound or event, so a listener may take OnTransaction as proof of
  // the sale.
  if (!transactionUtils->ExecuteTransaction(TransactionId)) return;
  if (sound) sound->Play();
  OnTransaction.Raise();
}

void PricedTransactionButton::Describe(MemberTable& members) {
  TransactionButton::Describe(members);
  members.Field("label", label);
  members.Field("priceLabel", priceLabel);
  members.Field("activeState", activeState);
  members.Field("inactiveState", inactiveState);
  members.Inject("navigation", navigation);
}

void PricedTransactionButton::OnLink() { button = Object().RequireComponent<Button>(); }

void PricedTransactionButton::OnWake() {
  trigger = button->OnClick.Subscribe([this] { ExecuteTransaction(); });
}

void PricedTransactionButton::ExecuteTransaction() {
  // Money is checked first so that a lack of it opens the popup. Transact can still refuse after
  // this check, and then nothing is shown.
  if (transactionUtils->CanAffordTransaction(TransactionId)) {
    Transact();
  } else {
    navigation->OpenPopup("NoMoneyPopup").Forget();
  }
}

void PricedTransactionButton::SetLocked(bool locked) {
  button->Interactable = !locked;
  if (activeState) activeState->SetActive(!locked);
  if (inactiveState) inactiveState->SetActive(locked);
}

void PricedTransactionButton::SetLabels(std::string_view verb, std::string_view price) {
  // The two texts are set together or not at all: with only one label linked, that label keeps its
  // own text.
  if (!label || !priceLabel) return;
  label->SetText(verb);
  priceLabel->SetText(price);
}

// Looks at the first item of the price alone, so a price of several items shows only that one. The
// pointer is borrowed from the price table and must not be deleted.
const InventoryItem* PricedTransactionButton::FirstPriceItem() const {
  const auto& items = configs->TransactionPrices.At(TransactionId).Items;
  return items.empty() ? nullptr : items.front().get();
}

void InventoryTransactionButton::OnFrame() {
  // A character is owned for good and a weapon for the run: look where the reward would go.
  Inventory& owned = transactionUtils->GetRewardInventory(TransactionId);
  // Asked again on each frame, so the button locks by itself once the reward is in that inventory.
  SetLocked(owned.HasItem(TransactionUtils::GetItemId(TransactionId)));
  SetButtonText();
}

void InventoryTransactionButton::SetButtonText() {
  const InventoryItem* price = FirstPriceItem();
  // An amount of 50 gives "50 <sprite index=0>", and a free transaction an empty price. The
  // formatted string is a temporary that lives until the call ends, so SetLabels must not keep the
  // view.
  SetLabels("Unlock!", price ? fmt::format("{0} <sprite index=0>", price->Amount()) : "");
}

void ToolTransactionButton::Describe(MemberTable& members) {
  PricedTransactionButton::Describe(members);
  members.Inject("player", player);
}

void ToolTransactionButton::OnFrame() {
  // Without an id there is no reward or price to look up, so this must come before both lookups.
  // The labels keep their last text.
  if (TransactionId.empty()) return SetLocked(true);
  const auto tool =
      player->SessionInventory.GetItem(transactionUtils->GetFirstReward(TransactionId));
  // The limit itself already locks: at MaxToolCount there is no room for one more.
  SetLocked(tool->Amount() >= Inventory::MaxToolCount);
  SetUnlock();
}

void ToolTransactionButton::SetUnlock() {
  const InventoryItem* price = FirstPriceItem();
  SetLabels("Purchase!",
            price ? fmt::format(R"({0} <sprite name="{1}">)", price->Amount(), price->ItemId) : "");
}

void AdsTransactionButton::Describe(MemberTable& members) {
  TransactionButton::Describe(members);
  members.Field("playAdsButton", playAdsButton);
}

void AdsTransactionButton::OnLink() {
  if (!playAdsButton) playAdsButton = Object().RequireComponent<Buttons::PlayAdsButton>();
  // The button is taken from the object of the advertisement button, which may be another than
  // this one, so the default above has to be settled first.
  button = playAdsButton->Object().RequireComponent<Button>();
}

void AdsTransactionButton::OnWake() {
  // Bound to the reward and not to the click, so a tap alone makes no transaction.
  trigger = playAdsButton->OnReward.Subscribe([this] { ExecuteTransaction(); });
}

void AdsTransactionButton::OnFrame() {
  // Checked before the advertisement starts, so that no one watches it for a transaction that
  // would then be refused.
  button->Interactable = transactionUtils->CanAffordTransaction(TransactionId);
}

// Asks only whether the price table lists the id, not whether the price can be paid.
bool AdsTransactionButton::TransactionIsValid() const {
  return configs->TransactionPrices.Contains(TransactionId);
}

}  // namespace Representation::UI::Common::ShopUI::TransactionViews
