#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Engine/Core/Event.h"
#include "Utils/PatternInterfaces/IId.h"
#include "Utils/PatternInterfaces/IPrototype.h"
#include "Utils/ReactiveProperty/ReactiveUtils.h"

namespace Utils::EngineUtils::Saves {
class SavedMembers;
}

namespace GameModel::PlayerData {

/// So many of one thing.
class InventoryItem final : public Utils::PatternInterfaces::IId,
                            public Utils::PatternInterfaces::IPrototype<InventoryItem> {
 public:
  explicit InventoryItem(std::string id = {}, int amount = 0)
      : ItemId(std::move(id)), amount(amount) {}

  const std::string& Id() const override { return ItemId; }

  int Amount() const { return amount; }
  /// Raises `AmountChanged` every time, also for the same amount.
  void SetAmount(int value);
  /// The same for a sum, which stops at the limits of an `int`.
  void Add(std::int64_t count);

  /// The copy has no subscribers.
  std::shared_ptr<InventoryItem> Clone() const override;
  void Dispose() { AmountChanged.Clear(); }
  void DescribeSaved(Utils::EngineUtils::Saves::SavedMembers& members);

  std::string ItemId;
  Engine::Event<Utils::ReactiveProperty::Delta<int>> AmountChanged;

 private:
  int amount;
};

}  // namespace GameModel::PlayerData
