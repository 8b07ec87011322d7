/*
 * Changes one item's amount and tells its subscribers, with `Add` ending in `SetAmount`.
 */
#include "GameModel/PlayerData/InventoryItem.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Utils/EngineUtils/Saves/SavedMembers.h"

namespace GameModel::PlayerData {

void InventoryItem::SetAmount(int value) {
  Utils::ReactiveProperty::ReactiveUtils::SetWithDeltaCallback(amount, value, AmountChanged);
}

void InventoryItem::Add(std::int64_t count) {
  using Limits = std::numeric_limits<int>;
  // Summed in 64 bits: 2147483647 plus 1 gives 2147483648, which the clamp brings back to
  // 2147483647, where an `int` would overflow.
  const std::int64_t sum = amount + count;
  SetAmount(static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max())));
}

std::shared_ptr<InventoryItem> InventoryItem::Clone() const {
  return std::make_shared<InventoryItem>(ItemId, amount);
}

void InventoryItem::DescribeSaved(Utils::EngineUtils::Saves::SavedMembers& members) {
  members.Member("ItemId", ItemId);
  // Loading fills the field directly, not through `SetAmount`, so `AmountChanged` is not raised
  // here.
  members.Member("Amount", amount);
  // A damaged save must not leave the player in debt.
  if (members.Reading() && amount < 0) {
    members.Reject("Amount", "is below 0");
    amount = 0;
  }
}

}  // namespace GameModel::PlayerData
