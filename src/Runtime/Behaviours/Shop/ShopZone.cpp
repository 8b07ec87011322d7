/*
 * Fills the slots of a shop with items drawn from its configured entries. The main and secondary
 * weapons are left out of the candidates, and each pick is removed from them, so no two slots
 * offer the same entry. Every filled slot becomes a ShopItemZone through a sheet that carries the
 * shop and item ids.
 */
#include "Runtime/Behaviours/Shop/ShopZone.h"

#include <fmt/format.h>

#include <cstdint>
#include <string>

#include "Engine/Scene/Scene.h"
#include "GameModel/Actors/Actor.h"
#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/PlayerData/Player.h"
#include "Runtime/GameUtilities/Functions/Equipment.h"
#include "Utils/Collections/CollectionsExtensions.h"

namespace Runtime::Behaviours {

using namespace Engine;
using namespace GameModel::Attributes;
using namespace Utils::Collections;

void ShopView::Describe(MemberTable& members) { members.Field("items", Items); }

void ShopZone::Describe(MemberTable& members) {
  members.Inject("configs", configs);
  members.Inject("player", player);
  members.Inject("equipment", equipment);
}

void ShopZone::CreateShopItems() {
  const auto& shop = configs->Shops.At(ShopZone_ShopId(Attributes())->Value);
  std::vector<std::string> candidates;
  for (const auto& [id, entry] : shop.Entries) {
    if (id != equipment->MainWeaponId() && id != equipment->SecondaryWeaponId()) {
      candidates.push_back(id);
    }
  }

  for (int index = 0; const auto& slot : Actor->Object().RequireComponent<ShopView>().Items) {
    // With two candidates and four slots, the last two slots are switched off.
    if (candidates.empty()) {
      slot->Object().SetActive(false);
      continue;
    }
    // The generator starts from the same seed for each slot; what changes between slots is the
    // list, shortened by the earlier picks.
    SeededRandom rand(StockSeed());
    const std::string pick = RandomElementUsing(candidates, rand);
    std::erase(candidates, pick);

    // The ids are written into a sheet made for this slot, and have to be there before Init
    // receives it.
    const Sheet sheet = configs->CloneSheet("ShopItemZone");
    ShopItemZone_ItemId(sheet)->Value = pick;
    ShopItemZone_ShopId(sheet)->Value = shop.Id();
    slot->Init(fmt::format("ShopItemZone ({})", index++), "ShopItemZone", sheet);
  }
}

// Fractions of the position are dropped first: at x 12.7 and y 3.9 on level 2, the offset is 12 +
// 3 + 2 = 17. The sum is taken in 64 bits, so large coordinates cannot overflow it.
int ShopZone::StockSeed() const {
  const Vec3 place = glm::trunc(Transform().Position());
  const std::int64_t placeOffset = std::int64_t{RoundToInt(place.x)} + RoundToInt(place.y);
  return OffsetSeed(player->Session.Seed(), placeOffset + player->Session.CurrentLevel);
}

}  // namespace Runtime::Behaviours
