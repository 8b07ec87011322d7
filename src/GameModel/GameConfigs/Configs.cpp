/*
 * Hands out starting records from the loaded tables and writes all of the tables as one JSON text.
 * ToJson passes each table to ConfigDump::Of, whose overloads call one another until they reach a
 * row that can write itself or a value for SavedMembers. CloneSheet gives a separate copy, whereas
 * StarterPlayer gives the shared record itself and may add it to Players.
 */
#include "GameModel/GameConfigs/Configs.h"

#include <fmt/format.h>

#include <utility>

#include "GameModel/PlayerData/Player.h"
#include "Utils/EngineUtils/Saves/SavedMembers.h"

namespace GameModel::GameConfigs {

using Utils::EngineUtils::Saves::JsonValue;
using Utils::EngineUtils::Saves::SavedMembers;

namespace {

/// The JSON form of each kind of thing that the configuration holds.
struct ConfigDump {
  using Members = JsonValue::Object;

  template <class T>
  static JsonValue Of(const T& value) {
    // A row made by TABLE_ROW carries an Origin and is written as a single text. Whatever has no
    // such member goes to SavedMembers.
    if constexpr (requires { value.Origin; }) {
      return {value.ToString()};
    } else {
      return SavedMembers::ToJson(value);
    }
  }

  template <class Key, class Value>
  static JsonValue Of(const Engine::OrderedMap<Key, Value>& map) {
    Members members;
    // Names in a JSON object are texts, so a number key is turned into one: stage 3 of Levels
    // becomes "3".
    for (const auto& [key, value] : map) members.emplace_back(fmt::to_string(key), Of(value));
    return {std::move(members)};
  }

  // Without this overload a Table would match the plain Of(const T&) better than the map one, and
  // its entries would not be walked here.
  template <class Value, class Key>
  static JsonValue Of(const Table<Value, Key>& table) {
    return Of(static_cast<const Engine::OrderedMap<Key, Value>&>(table));
  }

  static JsonValue Of(const std::vector<LevelData::LevelInfo>& slots) {
    JsonValue::Array items;
    for (const LevelData::LevelInfo& slot : slots) {
      items.push_back({Members{{"LevelNumber", Of(slot.LevelNumber)},
                               {"GemReward", Of(slot.GemReward)},
                               {"CoinReward", Of(slot.CoinReward)},
                               {"LevelSet", Of(slot.LevelSet)}}});
    }
    return {std::move(items)};
  }

  static JsonValue Of(const Attributes::Sheet& sheet) {
    // The three kinds end up side by side in one object. An id that the sheet holds both as a
    // number and as a text is written twice.
    Members members;
    for (const auto& [id, number] : sheet->Floats) members.emplace_back(id, Of(number->Value()));
    for (const auto& [id, text] : sheet->Strings) members.emplace_back(id, Of(text->Value));
    for (const auto& [id, set] : sheet->Sets) members.emplace_back(id, Of(set->Values));
    return {std::move(members)};
  }

  static JsonValue Of(const PlayerData::TransactionChunk& chunk) {
    return {Members{{"Items", Of(chunk.Items)}, {"InventoryType", Of(chunk.InventoryType)}}};
  }

  // These three leave out their own ids, which the surrounding map already gives as keys. A shop
  // becomes item name, then priority, then transaction id, as in {"Katana": {"1": "BuyKatana"}}.
  static JsonValue Of(const LevelData::Bounty& bounty) { return Of(bounty.Reward); }
  static JsonValue Of(const ShopData::Shop& shop) { return Of(shop.Entries); }
  static JsonValue Of(const ShopData::ShopEntry& entry) { return Of(entry.IdPriorityList); }
};

}  // namespace

Attributes::Sheet Configs::CloneSheet(Engine::HashedText id) const {
  return Attributes.At(id)->Clone();
}

std::shared_ptr<PlayerData::Player> Configs::StarterPlayer() {
  // The lookup adds an empty pointer when the key is new, and the blank player then fills it.
  // Later calls so return the same record, and a change made through one pointer is seen through
  // the others.
  auto& starter = Players["StarterPlayer"];
  if (!starter) starter = std::make_shared<PlayerData::Player>();
  return starter;
}

std::string Configs::ToJson() const {
  ConfigDump::Members members;
  const auto add = [&](const char* name, const auto& table) {
    members.emplace_back(name, ConfigDump::Of(table));
  };
  add("Attributes", Attributes);
  add("UpgradeLevels", UpgradeLevels);
  add("ItemUpgrades", ItemUpgrades);
  add("EntityTypes", EntityTypes);
  add("TransactionRewards", TransactionRewards);
  add("TransactionPrices", TransactionPrices);
  add("EnemyRewards", EnemyRewards);
  add("Inventories", Inventories);
  add("Players", Players);
  add("Levels", Levels);
  add("Shops", Shops);
  add("Localization", Localization);
  add("ShopDescriptions", ShopDescriptions);
  add("LevelInfo", LevelInfo);
  add("ItemsUnlock", ItemsUnlock);
  return JsonValue{std::move(members)}.ToText();
}

}  // namespace GameModel::GameConfigs
