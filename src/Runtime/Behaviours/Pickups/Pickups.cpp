/*
 * Gives the gift of a pickup to an actor that touches it. Pickup::Trigger checks the toucher's
 * side and CanUse, stops listening, calls the subclass's Grant, leaves an effect behind and
 * destroys the object. Some gifts apply an effect with the pickup's own sheet as its parameters,
 * while weapons and tools change the taker's lists and then have its Loadout catch up.
 */
#include "Runtime/Behaviours/Pickups/Pickups.h"

#include <algorithm>
#include <cstdint>

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/Actors/Actor.h"
#include "GameModel/Actors/Affiliation.h"
#include "GameModel/PlayerData/Player.h"
#include "GameModel/Services/Spawners/ActorPool.h"
#include "Runtime/Behaviours/Pickups/TimedBonuses.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace Runtime::Behaviours {

using namespace GameModel::Attributes;
namespace Affiliation = GameModel::Actors::Affiliation;

namespace {

template <class Bonus>
void StartOrRestart(GameModel::Actors::Actor& taker, const Sheet& sheet) {
  // A running bonus only has its start moved to now and keeps the sheet it began with. With a
  // duration of 10 seconds and 3 left, it has 10 again, not 13.
  if (const auto running = taker.GetEffect<Bonus>()) {
    running->ApplyTime = Engine::Time::Now();
  } else {
    taker.ApplyEffect<Bonus>(sheet);
  }
}

}  // namespace

void Pickup::Describe(Engine::MemberTable& members) { members.Inject("actorPool", actorPool); }

void Pickup::OnApply() {
  contact = Actor->OnTrigger.Subscribe([this](Engine::Collider& other) { Trigger(other); });
}

std::string_view Pickup::TargetActorTypeId() const { return Affiliation::Player; }

void Pickup::Trigger(Engine::Collider& other) {
  Taker* taker = Taker::Of(other);
  // A toucher that is turned away leaves the subscription alone, so the item stays available for
  // the next one.
  if (!taker || Affiliation::Of(*taker) != TargetActorTypeId() || !CanUse(*taker)) return;

  // The object lingers to the end of the frame, and must not be taken twice.
  contact.Clear();
  Grant(*taker);
  actorPool->CreateEffect(Transform().Forward(), Transform().Position(), effectId);
  Actor->Object().Destroy();
}

void ArmorItem::Grant(Taker& taker) { taker.ApplyEffect("ArmorBonus", Attributes()); }

std::string_view HealItem::TargetActorTypeId() const {
  return HealItem_TargetAffiliation(Attributes())->Value;
}

void HealItem::Grant(Taker& taker) { taker.ApplyEffect("Heal", Attributes()); }

void QuadDamageItem::Grant(Taker& taker) { StartOrRestart<QuadDamage>(taker, Attributes()); }

void StealthItem::Grant(Taker& taker) { StartOrRestart<StealthBonus>(taker, Attributes()); }

void SlowMoItem::Grant(Taker& taker) {
  if (const auto running = taker.GetEffect<LightningReflexes>()) {
    // The new item's duration is added to what remains: 2 seconds left and an item of 5 make 7.
    running->Continue(LightningReflexes_Duration(Attributes())->Value());
  } else {
    taker.ApplyEffect<LightningReflexes>(Attributes());
  }
}

void BonusWeapon::Grant(Taker& taker) {
  constexpr int BonusPlace = 2;
  auto& weapons = Loadout_Weapons(taker.Attributes)->Values;
  // More than two entries means that an earlier bonus weapon holds the third place, and it has to
  // go before the new one is added.
  if (weapons.size() > BonusPlace) {
    // A copy, because Remove deletes the very element that a reference would point into.
    const std::string earlier = *std::next(weapons.begin(), BonusPlace);
    if (!Utils::StringExtensions::StringUtils::InvalidId(earlier)) weapons.Remove(earlier);
  }
  const std::string& weaponId = BonusWeapon_itemId(Attributes())->Value;
  weapons.Add(weaponId);

  const auto loadout = taker.GetEffect<Loadout>();
  // The list has just changed, so the loadout is brought up to date before it is asked to switch
  // to the new id.
  loadout->UpdateWeapons();
  loadout->SwitchWeapon(weaponId);
}

void BonusTool::Describe(Engine::MemberTable& members) {
  Pickup::Describe(members);
  members.Inject("player", player);
}

// Grant uses the taker's Loadout without a check of its own and relies on this one.
bool BonusTool::CanUse(const Taker& taker) const { return taker.EffectExists<Loadout>(); }

void BonusTool::Grant(Taker& taker) {
  const std::string& toolId = BonusTool_itemId(Attributes())->Value;
  auto& inventory = player->SessionInventory;
  const std::int64_t held = inventory.GetItem(toolId)->Amount();
  // Added up in 64 bits and capped before the cast to int, so a large stock cannot overflow on the
  // way.
  const std::int64_t uses = held + BonusTool_AmmoAmount(Attributes())->Rounded();
  constexpr std::int64_t Most = GameModel::PlayerData::Inventory::MaxToolCount;
  inventory.SetItem(toolId, static_cast<int>(std::min(uses, Most)));

  Loadout_Tools(taker.Attributes)->Values.Add(toolId);
  taker.GetEffect<Loadout>()->UpdateTools();
}

}  // namespace Runtime::Behaviours
