/*
 * Keeps item objects by id and changes their amounts through `SetItem`, `AddItem` and
 * `RemoveItem`, which then raise `ItemAmountChanged`. Lookups go through `Enter`, which creates
 * what is absent, so even a question can add an entry. `CopyFrom` merges item by item, while
 * `ReplaceWith` swaps the whole content.
 */
#include "GameModel/PlayerData/Inventory.h"

#include <algorithm>
#include <cstdint>

#include "Engine/Core/Log.h"
#include "Utils/EngineUtils/Saves/SavedMembers.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace GameModel::PlayerData {

std::vector<Inventory::Item> Inventory::Items() const {
  std::vector<Item> snapshot;
  snapshot.reserve(items.size());
  for (const auto& [id, item] : items) snapshot.push_back(item);
  return snapshot;
}

Inventory::Item Inventory::GetItem(std::string_view id) {
  if (!Utils::StringExtensions::StringUtils::InvalidId(id)) return Enter(id);
  Engine::Log::Warning("Trying to add invalid itemId to Inventory");
  return std::make_shared<InventoryItem>(std::string(id));
}

Inventory::Item Inventory::Enter(std::string_view id) {
  Item& item = items[id];
  // A new key starts with a null pointer, which is filled here before anyone sees it.
  if (!item) item = std::make_shared<InventoryItem>(std::string(id));
  return item;
}

void Inventory::SetItem(std::string_view id, int amount) {
  const Item item = GetItem(id);
  if (item->Amount() == amount) return;
  item->SetAmount(amount);
  ItemAmountChanged.Raise(*item);
}

void Inventory::AddItem(std::string_view id, int amount) {
  const Item item = GetItem(id);
  item->Add(amount);
  ItemAmountChanged.Raise(*item);
}

void Inventory::RemoveItem(std::string_view id, int amount) {
  const Item item = GetItem(id);
  // All or nothing: removing 3 when 2 are held leaves 2.
  if (item->Amount() < amount) return;
  // Widened before the minus sign, because the lowest `int` has no positive counterpart.
  item->Add(-std::int64_t{amount});
  ItemAmountChanged.Raise(*item);
}

void Inventory::Clear() {
  // Subscribers hear of each item that drops to 0 while it is still entered. The loop runs over a
  // snapshot, so they may enter items meanwhile.
  for (const Item& item : Items()) RemoveItems(item->ItemId);
  items.Clear();
  OnCleared.Raise();
}

bool Inventory::HasItem(const InventoryItem& item) {
  return GetItem(item.ItemId)->Amount() >= item.Amount();
}

bool Inventory::ContainsItems(std::span<const Item> wanted) {
  return std::ranges::all_of(wanted, [this](const Item& item) { return HasItem(*item); });
}

Inventory& Inventory::CopyFrom(const Inventory& other) {
  for (const Item& item : other.Items()) SetItem(*item);
  return *this;
}

void Inventory::ReplaceWith(const Inventory& other) {
  items = other.items;
  // The assignment copied only pointers; without the clones, both inventories would change the
  // same items.
  for (auto& [id, item] : items) item = item->Clone();
  OnCleared.Raise();
}

std::shared_ptr<Inventory> Inventory::Clone() const {
  auto clone = std::make_shared<Inventory>();
  clone->ReplaceWith(*this);
  return clone;
}

void Inventory::DescribeSaved(Utils::EngineUtils::Saves::SavedMembers& members) {
  members.Required("items", items);
  // Everything here relies on an item standing under its own id.
  if (members.Reading()) {
    for (auto& [id, item] : items) item->ItemId = id;
  }
}

}  // namespace GameModel::PlayerData
