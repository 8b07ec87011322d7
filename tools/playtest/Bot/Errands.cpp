/*
 * Gathers what is worth a walk: loot and pickups found by a physics query around the player, and
 * one shop slot picked from all the shops of the level. Each gets a worth in metres, and Tactics
 * drops those whose way costs more. The list is built anew on each call, from current health,
 * money and equipment.
 */
#include "playtest/Bot/Errands.h"

#include <array>
#include <string>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneObject.h"
#include "GameModel/LevelData/Level.h"
#include "Runtime/Behaviours/Shop/ShopItemZone.h"
#include "Runtime/Behaviours/Shop/ShopZone.h"
#include "Runtime/GameUtilities/Functions/Equipment.h"
#include "Runtime/GameUtilities/GameUtils.h"

namespace Playtest {
namespace {

using namespace Engine;
using namespace Runtime::Behaviours;
using namespace Runtime::GameUtilities::Functions;

// Tactics sets these against the metres of the way, plus 6 for each metre inside a cone: a coin 7
// m off with 1 m of that watched costs 13, which is over 10, and is left.
constexpr float LootWorth = 10;
constexpr float PickupWorth = 18;
constexpr float ShopWorth = 200;

/// The higher the sooner: a main weapon, a spare med-kit, upgrades, explosives. 0 for no sale.
int Desire(const std::string& transaction) {
  const auto& transactions = Service<TransactionUtils>();
  if (!transactions.CanAffordTransaction(transaction) ||
      transactions.ItemLimitReached(transaction)) {
    return 0;
  }
  const std::string item = TransactionUtils::GetItemId(transaction);
  const auto& items = Service<ItemsUtils>();
  const auto& equipment = Service<Equipment>();
  if (items.IsWeapon(item)) {
    return items.IsMainWeapon(item) && equipment.MainWeaponId() == "None" ? 4 : 0;
  }
  if (items.IsUpgrade(item)) return Service<UpgradeUtils>().HasNextUpgradeLvl(item) ? 2 : 0;
  if (equipment.ToolLimitReached() || SessionAmount(item) >= 2) return 0;
  if (item == "MedKit") return 3;
  return item == "FragGrenade" || item == "Drone" ? 1 : 0;
}

Ref<Actor> BestShopSlot() {
  Ref<Actor> best;
  int bestDesire = 0;
  for (const auto& [id, actor] : Service<GameModel::LevelData::Level>().Actors) {
    const auto* shop = actor ? actor->Object().GetComponent<ShopView>() : nullptr;
    if (!shop) continue;
    for (const Ref<Actor>& slot : shop->Items) {
      const auto zone = slot ? slot->GetEffect<ShopItemZone>() : nullptr;
      const int desire = zone ? Desire(zone->TransactionId()) : 0;
      // As bestDesire starts at 0, this also drops what is not wanted, and of equals the first
      // found stays.
      if (desire <= bestDesire) continue;
      best = slot;
      bestDesire = desire;
    }
  }
  return best;
}

float WorthOf(const Actor& thing, const Actor& player) {
  if (thing.EffectExists("Coin") || thing.EffectExists("Gem")) return LootWorth;
  if (thing.EffectExists("Hideout")) return 0;
  // At 85 of 100 health a heal item is left for later, at 75 it is fetched.
  if (thing.EffectExists("HealItem") && HealthOf(player) > 0.8F * MaxHealthOf(player)) return 0;
  return PickupWorth;
}

}  // namespace

std::vector<Errand> FindErrands(const Actor& player) {
  std::vector<Errand> errands;
  const LayerMask layers = 1U << *Layers::Find("Collectables") | 1U << *Layers::Find("Pickups");
  std::array<Collider*, 256> buffer{};
  // No way is shorter than the straight line, so nothing beyond this radius could be worth its
  // walk.
  for (Collider* found : Physics::OverlapSphere(PositionOf(player), PickupWorth, layers, buffer)) {
    Actor* thing = Actor::Of(*found);
    const float worth = thing ? WorthOf(*thing, player) : 0;
    if (worth > 0) errands.push_back({thing, worth});
  }
  if (const Ref<Actor> slot = BestShopSlot()) errands.push_back({slot, ShopWorth});
  return errands;
}

}  // namespace Playtest
