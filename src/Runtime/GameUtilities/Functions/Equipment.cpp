/*
 * Keeps the two weapon slots and the tools in step with the session inventory, and remembers the
 * weapon in hand across levels. Two sets of subscriptions drive it: those on the inventory and the
 * level refresh last from Init to OnDestroy, while those on the player and its loadout are dropped
 * when a refresh starts and made anew when it finishes.
 */
#include "Runtime/GameUtilities/Functions/Equipment.h"

#include <utility>

#include "GameModel/LevelData/Level.h"
#include "GameModel/PlayerData/Player.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"
#include "Runtime/GameEvents/GlobalEvents.h"
#include "Runtime/GameUtilities/Functions/ItemsUtils.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace Runtime::GameUtilities::Functions {

using namespace Engine;
using Behaviours::Loadout;
using GameModel::PlayerData::InventoryItem;
namespace StringUtils = Utils::StringExtensions::StringUtils;

void Equipment::Describe(MemberTable& members) {
  members.Inject("player", player);
  members.Inject("itemsUtils", itemsUtils);
  members.Inject("level", level);
  members.Inject("globalEvents", globalEvents);
}

void Equipment::Init() {
  auto& inventory = player->SessionInventory;
  subscriptions += inventory.ItemAmountChanged.Subscribe(
      [this](const InventoryItem& item) { OnItemAmountChanged(item.ItemId, item.Amount()); });
  subscriptions += inventory.OnCleared.Subscribe([this] { ResetEquipment(); });
  subscriptions += globalEvents->LevelRefreshStarted.Subscribe([this] { UnSubscribePlayer(); });
  subscriptions += globalEvents->LevelRefreshFinish.Subscribe([this] { SubscribePlayer(); });
  // Items already in the inventory announce no change, so they are read once here.
  ResetEquipment();
}

void Equipment::OnDestroy() {
  subscriptions.Clear();
  UnSubscribePlayer();
}

void Equipment::ResetEquipment() {
  mainWeaponId = secondaryWeaponId = StringUtils::None;
  tools.Clear();
  for (const auto& item : player->SessionInventory.Items()) {
    if (item->Amount() <= 0) continue;
    std::string* slot = SlotOf(item->ItemId);
    // Only an empty slot is filled, so a second weapon of the same slot is passed over without
    // being removed from the inventory.
    if (slot && StringUtils::InvalidId(*slot)) *slot = item->ItemId;
    if (itemsUtils->IsTool(item->ItemId)) tools.TryAdd(item->ItemId, item->Amount());
  }
}

std::string* Equipment::SlotOf(const std::string& itemId) {
  if (itemsUtils->IsMainWeapon(itemId)) return &mainWeaponId;
  return itemsUtils->IsSecondaryWeapon(itemId) ? &secondaryWeaponId : nullptr;
}

void Equipment::OnItemAmountChanged(const std::string& itemId, int amount) {
  if (std::string* slot = SlotOf(itemId)) UpdateWeaponSlot(*slot, itemId, amount);
  if (!itemsUtils->IsTool(itemId)) return;
  if (amount > 0) {
    tools.TryAdd(itemId, amount);
  } else {
    tools.Remove(itemId);
  }
}

void Equipment::UpdateWeaponSlot(std::string& slot, const std::string& weaponId, int amount) {
  if (amount <= 0) {
    // The loss of a weapon that is not in the slot changes nothing. UpdateWeaponSlot relies on
    // this when it removes the previous weapon itself.
    if (slot == weaponId) slot = StringUtils::None;
  } else if (slot != weaponId) {
    // The slot changes before the removal, because the removal comes back through
    // OnItemAmountChanged. With A in the slot and B gained, the slot is already B when A drops to
    // 0, so it stays B.
    const std::string previous = std::exchange(slot, weaponId);
    // All of it goes: the loss is announced too, and a spare would claim the slot back.
    if (!StringUtils::InvalidId(previous)) player->SessionInventory.RemoveItems(previous);
  }
}

void Equipment::SubscribePlayer() {
  const auto loadout = PlayerLoadout();
  if (!loadout) return;
  ResetEquipment();
  // The remembered weapon is drawn before FollowLoadout subscribes, so that ActiveWeapon is not
  // rewritten by this switch through the new subscription.
  loadout->SwitchWeapon(ActiveWeapon);
  FollowLoadout();

  // Every rebuild of the player brings a new loadout, which may have drawn another weapon.
  playerRebuilt = level->Player()->OnInit.Subscribe([this] {
    FollowLoadout();
    // The new loadout may have chosen its weapon before the subscription existed, so the choice is
    // read by hand.
    OnWeaponSwitched();
  });
}

void Equipment::UnSubscribePlayer() {
  playerRebuilt.Clear();
  weaponSwitched.Clear();
}

void Equipment::FollowLoadout() {
  if (const auto loadout = PlayerLoadout()) {
    weaponSwitched = loadout->OnWeaponSwitched.Subscribe([this] { OnWeaponSwitched(); });
  }
}

void Equipment::OnWeaponSwitched() {
  const auto loadout = PlayerLoadout();
  // With no weapon in hand the last id is kept, so that it can still be drawn later.
  if (loadout && loadout->CurrentWeapon()) ActiveWeapon = loadout->CurrentWeaponId;
}

Ref<Loadout> Equipment::PlayerLoadout() const {
  const auto actor = level->Player();
  return actor ? actor->GetEffect<Loadout>() : nullptr;
}

}  // namespace Runtime::GameUtilities::Functions
