#pragma once

#include <cstddef>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Runtime/Services.h"

namespace Runtime::Behaviours {
class Loadout;
}

namespace Runtime::GameUtilities::Functions {

/// What the player carries from level to level: a main weapon, a secondary one, and tools. It
/// follows the session inventory, where gaining a weapon gives up the other of its slot.
class Equipment final : public Engine::Component {
 public:
  /// Once, after the player record is loaded.
  void Init();
  /// Reads the slots afresh from the session inventory; the first weapon of a kind wins.
  void ResetEquipment();

  /// "None" for an empty slot.
  const std::string& MainWeaponId() const { return mainWeaponId; }
  const std::string& SecondaryWeaponId() const { return secondaryWeaponId; }
  /// Each with the amount that it had when it was equipped.
  const Engine::OrderedMap<std::string, int>& Tools() const { return tools; }
  /// One more kind of tool would have to replace another.
  bool ToolLimitReached() const { return tools.size() >= ToolSlots; }

  void Describe(Engine::MemberTable& members) override;

  /// The weapon in hand, which the next level's player draws again.
  std::string ActiveWeapon = "None";

 private:
  static constexpr std::size_t ToolSlots = 4;

  void OnDestroy() override;

  /// Null for an item that is no weapon.
  std::string* SlotOf(const std::string& itemId);
  void OnItemAmountChanged(const std::string& itemId, int amount);
  void UpdateWeaponSlot(std::string& slot, const std::string& weaponId, int amount);

  void SubscribePlayer();
  void UnSubscribePlayer();
  void FollowLoadout();
  void OnWeaponSwitched();
  /// Empty while no player is loaded.
  Engine::Ref<Behaviours::Loadout> PlayerLoadout() const;

  Engine::Injected<Player> player;
  Engine::Injected<ItemsUtils> itemsUtils;
  Engine::Injected<Level> level;
  Engine::Injected<GlobalEvents> globalEvents;

  std::string mainWeaponId = "None";
  std::string secondaryWeaponId = "None";
  Engine::OrderedMap<std::string, int> tools;

  Engine::Subscriptions subscriptions;
  Engine::Subscription playerRebuilt;
  Engine::Subscription weaponSwitched;
};

}  // namespace Runtime::GameUtilities::Functions
