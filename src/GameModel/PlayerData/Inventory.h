#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "GameModel/PlayerData/InventoryItem.h"
#include "Utils/EngineUtils/Serialization/UDictionary.h"
#include "Utils/PatternInterfaces/IPrototype.h"

namespace GameModel::PlayerData {

/// Items by id. Asking about an item enters it with the amount 0, so that there is always an item
/// to subscribe to.
class Inventory final : public Utils::PatternInterfaces::IPrototype<Inventory> {
 public:
  using Item = std::shared_ptr<InventoryItem>;

  /// How many of one tool a player can carry.
  static constexpr int MaxToolCount = 5;

  /// A snapshot, in the order of entry: the inventory may change while it is looped over.
  std::vector<Item> Items() const;

  /// Never null. A blank id or "None" logs a warning and gets an item that is not kept.
  Item GetItem(std::string_view id);

  /// Silent when the amount is that already.
  void SetItem(std::string_view id, int amount);
  void SetItem(const InventoryItem& item) { SetItem(item.ItemId, item.Amount()); }
  void AddItem(std::string_view id, int amount);
  void AddItem(const InventoryItem& item) { AddItem(item.ItemId, item.Amount()); }
  /// Does nothing when fewer are held.
  void RemoveItem(std::string_view id, int amount);
  void RemoveItem(const InventoryItem& item) { RemoveItem(item.ItemId, item.Amount()); }
  void RemoveItems(std::string_view id) { SetItem(id, 0); }
  /// Sets every item to 0, then drops them all and raises `OnCleared`.
  void Clear();

  bool HasItem(std::string_view id) { return Enter(id)->Amount() > 0; }
  /// At least that item's amount is held.
  bool HasItem(const InventoryItem& item);
  bool ContainsItems(std::span<const Item> wanted);

  /// Sets every item of the other; those that it lacks keep their amounts.
  Inventory& CopyFrom(const Inventory& other);
  /// Becomes a copy of the other in one step, announced only by `OnCleared`.
  void ReplaceWith(const Inventory& other);
  /// The copy has items of its own, and no subscribers.
  std::shared_ptr<Inventory> Clone() const override;

  void DescribeSaved(Utils::EngineUtils::Saves::SavedMembers& members);

  /// Only for changes made through the inventory, not for `InventoryItem::SetAmount`.
  Engine::Event<InventoryItem&> ItemAmountChanged;
  /// The item objects have been dropped: whoever follows one must ask for it again.
  Engine::Event<> OnCleared;

 private:
  Item Enter(std::string_view id);

  Utils::EngineUtils::Serialization::UDictionary<std::string, Item> items;
};

}  // namespace GameModel::PlayerData
