/*
 * Sells the transactions of one shop entry in order, with PurchaseCount as the index of the next.
 * Each frame fills the ring while the player stands in range with no popup open; a full ring leads
 * to an offer, or to the no-money popup if the price is out of reach. The offer either sells at
 * once or opens a popup that receives this zone and can complete the sale through it. OnApply must
 * have found the entry before anything asks for a transaction or item.
 */
#include "Runtime/Behaviours/Shop/ShopItemZone.h"

#include <algorithm>
#include <limits>

#include "Engine/Scene/Scene.h"
#include "GameModel/Actors/Actor.h"
#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/LevelData/Level.h"
#include "GameModel/PlayerData/Player.h"
#include "GameModel/UIModel/UINavigation.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"
#include "Runtime/GameCommands/Commands/PlayerBuildCommands.h"
#include "Runtime/GameUtilities/Functions/Equipment.h"
#include "Runtime/GameUtilities/Functions/ItemsUtils.h"
#include "Runtime/GameUtilities/Functions/TransactionUtils.h"
#include "Runtime/GameUtilities/Functions/UpgradeUtils.h"
#include "Runtime/Perception/PerceptionUtils.h"

namespace Runtime::Behaviours {

using namespace Engine;
using namespace GameModel::Attributes;
using GameModel::UIModel::IPopup;

void ShopItemZone::Describe(MemberTable& members) {
  members.Inject("itemsUtils", itemsUtils);
  members.Inject("transactionUtils", transactionUtils);
  members.Inject("upgradeUtils", upgradeUtils);
  members.Inject("level", level);
  members.Inject("player", player);
  members.Inject("equipment", equipment);
  members.Inject("navigation", navigation);
  members.Inject("configs", configs);
  members.Inject("updatePlayerLoadout", updatePlayerLoadout);
}

void ShopItemZone::OnApply() {
  const auto& shop = configs->Shops.At(ShopItemZone_ShopId(Attributes())->Value);
  shopEntry = &shop.Entries.At(ShopItemZone_ItemId(Attributes())->Value);
  update = Actor->OnUpdate.Subscribe([this] { FillRing(); });
}

// Both the subscription and the waiting sequence use this zone, so neither may outlive the effect.
void ShopItemZone::OnRemove() {
  update.Clear();
  noMoneySequence.Cancel();
}

int ShopItemZone::TotalCount() const { return static_cast<int>(shopEntry->IdPriorityList.size()); }

std::string ShopItemZone::TransactionId() const { return shopEntry->GetTransaction(PurchaseCount); }

// Follows PurchaseCount, so the answer changes with each sale.
std::string ShopItemZone::ItemId() const { return TransactionUtils::GetItemId(TransactionId()); }

// A duration of 2 seconds gives 0.5 per second. The tiny lower bound keeps a duration of zero from
// dividing by zero; the ring then fills in a single frame.
float ShopItemZone::FillSpeed() const {
  const float duration = ShopItemZone_PickupDuration(Attributes())->Value();
  return 1 / std::max(duration, std::numeric_limits<float>::min());
}

void ShopItemZone::FillRing() {
  // With nothing to sell, the ring stays as it is and no offer is made.
  if (!HasSomethingToSell()) return;
  // Stepping out or opening a popup loses the whole progress, so the player has to stay for the
  // full duration without a break.
  if (!PlayerInRange() || navigation->AnyPopupOpen()) {
    Progress = 0;
    return;
  }
  Progress = Clamp01(Progress + Time::Delta() * FillSpeed());
  if (Progress < 1) return;

  // Emptied before the offer, so that a further sale needs another full ring.
  Progress = 0;
  if (CanAfford()) {
    Offer();
  } else {
    // Only one sequence may wait at a time; an older one left running could make a second offer
    // when the coins arrive.
    noMoneySequence.Cancel();
    noMoneySequence = RunNoMoneySequence();
    noMoneySequence.Forget();
  }
}

bool ShopItemZone::HasSomethingToSell() const {
  // An upgrade past its last level has no sheet, and would stop working altogether.
  return !transactionUtils->ItemLimitReached(TransactionId()) &&
         upgradeUtils->HasNextUpgradeLvl(ItemId());
}

bool ShopItemZone::PlayerInRange() const {
  const float range = ShopItemZone_Range(Attributes())->Value();
  const auto inRange = PerceptionUtils::GetActorsInRange(Transform().Position(), range);
  // Looks for the player's own actor, so others in range do not fill the ring.
  return std::ranges::find(inRange, level->Player().Get()) != inRange.end();
}

bool ShopItemZone::CanAfford() const {
  return transactionUtils->CanAffordTransaction(TransactionId());
}

void ShopItemZone::Offer() {
  const std::string item = ItemId();
  const bool isTool = itemsUtils->IsTool(item);
  // Another piece of a tool that the player already has needs no new slot, so it is sold even at
  // the limit.
  if (isTool && equipment->ToolLimitReached() && !player->SessionInventory.HasItem(item)) {
    // The sale is left to the popup, because ExecuteTransactionAndUpdateEquipment does not check
    // the tool limit.
    OpenPopup("ReplaceToolPopup");
  } else if (isTool || itemsUtils->IsWeapon(item) || itemsUtils->IsUpgrade(item)) {
    ExecuteTransactionAndUpdateEquipment();
  }
}

bool ShopItemZone::ExecuteTransactionAndUpdateEquipment() {
  Progress = 0;
  // Kept before the count goes up, since ItemId would afterwards name the next item on the list.
  const std::string item = ItemId();
  if (upgradeUtils->HasNoNextUpgradeLvl(item)) return false;
  if (!transactionUtils->ExecuteTransaction(TransactionId())) return false;

  // The loadout is refreshed before the switch, so that a newly bought weapon can be selected in
  // it.
  updatePlayerLoadout->Execute();
  if (itemsUtils->IsWeapon(item)) level->Player()->GetEffect<Loadout>()->SwitchWeapon(item);
  // With three transactions the count goes 1, 2, 3, and the third sale destroys the slot's object.
  if (++PurchaseCount >= TotalCount()) Actor->Object().Destroy();
  return true;
}

Task<> ShopItemZone::RunNoMoneySequence() {
  constexpr std::string_view PopupId = "NoMoneyItemPopup";
  const Ref<IPopup> popup = OpenPopup(PopupId);
  // A frame passes before the first test, so the popup's state is not read in the frame that opens
  // it. The wait ends when the popup closes or the money suffices.
  do {
    co_await NextFrame();
  } while (popup->Active() && !CanAfford());
  // Tells the two endings apart: a popup closed without enough money ends the sequence with no
  // sale.
  if (!CanAfford()) co_return;

  // The player may have closed it already, and the offer may open another popup in its place.
  if (navigation->LastPopup() == PopupId) navigation->Back().Forget();
  Offer();
}

Ref<IPopup> ShopItemZone::OpenPopup(std::string_view id) {
  navigation->OpenPopup(std::string(id)).Forget();
  const Ref<IPopup> popup = navigation->GetPopup(id);
  // Popups that do not implement IShopSlotPopup, for which the cast gives null, are opened without
  // learning of the zone.
  if (auto* slotPopup = dynamic_cast<IShopSlotPopup*>(popup.Get())) {
    slotPopup->SetShopItemZone(this);
  }
  return popup;
}

}  // namespace Runtime::Behaviours
