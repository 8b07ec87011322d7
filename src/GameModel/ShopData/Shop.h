#pragma once

#include <string>
#include <utility>

#include "Engine/Core/OrderedMap.h"
#include "Utils/PatternInterfaces/IId.h"

namespace GameModel::ShopData {

/// One item of a shop, with the transaction that buys each of its levels.
class ShopEntry final : public Utils::PatternInterfaces::IId {
 public:
  const std::string& Id() const override { return id; }
  void SetId(std::string newId) { id = std::move(newId); }

  bool CanBePurchased(int level) const { return IdPriorityList.Contains(level); }
  /// The empty text when there is none.
  std::string GetTransaction(int level) const { return IdPriorityList.ValueOr(level); }
  /// The first in the table, whatever its level; the empty text when there is none.
  std::string GetFirstTransaction() const {
    return IdPriorityList.empty() ? std::string() : IdPriorityList.begin()->second;
  }

  /// Transaction ids by level.
  Engine::OrderedMap<int, std::string> IdPriorityList;

 private:
  std::string id;
};

class Shop final : public Utils::PatternInterfaces::IId {
 public:
  explicit Shop(std::string id = {}) : id(std::move(id)) {}

  const std::string& Id() const override { return id; }
  void SetId(std::string newId) { id = std::move(newId); }

  /// By the id of the item sold, in the order of the table.
  Engine::OrderedMap<std::string, ShopEntry> Entries;

 private:
  std::string id;
};

}  // namespace GameModel::ShopData
