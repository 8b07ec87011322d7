#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Task.h"
#include "GameModel/Actors/EffectBehaviour.h"
#include "Runtime/Services.h"

namespace GameModel::ShopData {
class ShopEntry;
}
namespace GameModel::UIModel {
class IPopup;
}
namespace Runtime::GameCommands::Commands {
class UpdatePlayerLoadout;
}

namespace Runtime::Behaviours {

class ShopItemZone;

/// A popup that a shop slot opens and hands itself to.
class IShopSlotPopup {
 public:
  virtual void SetShopItemZone(Engine::Ref<ShopItemZone> slot) = 0;

 protected:
  ~IShopSlotPopup() = default;
};

/// One slot of a shop. It sells its entry's transactions one after another to a player who stands
/// in it until its ring is full, and disappears with the last.
class ShopItemZone final : public GameModel::Actors::EffectBehaviour {
 public:
  void Describe(Engine::MemberTable& members) override;
  void OnApply() override;
  void OnRemove() override;

  /// How many sales it offers in all.
  int TotalCount() const;
  /// The next sale; empty when it is sold out.
  std::string TransactionId() const;
  /// Of the ring, in each second.
  float FillSpeed() const;

  /// Makes the next sale whether or not the player has room for another tool. False, and no change,
  /// when the transaction is refused.
  bool ExecuteTransactionAndUpdateEquipment();

  /// Shows the no-money popup, and completes the sale if the coins come in while it is open.
  Engine::Task<> RunNoMoneySequence();

  int PurchaseCount = 0;
  /// How full the ring is, 0..1.
  float Progress = 0;

 private:
  void FillRing();
  bool HasSomethingToSell() const;
  bool PlayerInRange() const;
  bool CanAfford() const;
  std::string ItemId() const;
  /// Sells, or asks first which tool is to make room.
  void Offer();
  Engine::Ref<GameModel::UIModel::IPopup> OpenPopup(std::string_view id);

  Engine::Injected<ItemsUtils> itemsUtils;
  Engine::Injected<TransactionUtils> transactionUtils;
  Engine::Injected<UpgradeUtils> upgradeUtils;
  Engine::Injected<Level> level;
  Engine::Injected<Player> player;
  Engine::Injected<Equipment> equipment;
  Engine::Injected<UINavigation> navigation;
  Engine::Injected<Configs> configs;
  Engine::Injected<GameCommands::Commands::UpdatePlayerLoadout> updatePlayerLoadout;

  /// In the configuration, which outlives every level.
  const GameModel::ShopData::ShopEntry* shopEntry = nullptr;
  Engine::Task<> noMoneySequence;
  Engine::Subscription update;
};

}  // namespace Runtime::Behaviours
