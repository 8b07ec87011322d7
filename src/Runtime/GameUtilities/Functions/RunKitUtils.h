#pragma once

#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Data/MemberTable.h"
#include "Runtime/Services.h"

namespace GameModel::PlayerData {
class InventoryItem;
struct TransactionChunk;
}  // namespace GameModel::PlayerData
namespace Runtime::GameCommands::Commands {
class SaveGame;
}

namespace Runtime::GameUtilities::Functions {

/// The kit that gems buy in the armory for a run. The player's record keeps what is left of it
/// until a run uses it up or ends, so that a run which the player leaves early, by the way home or
/// a close, hands it on to the next: the gems are not paid for nothing. A game over or a finish
/// ends a run, and the kit goes with it.
class RunKitUtils {
 public:
  /// Gems pay for what the run gets: the armory's trade.
  static bool IsKit(const GameModel::PlayerData::TransactionChunk& price,
                    const GameModel::PlayerData::TransactionChunk& reward);
  void Bought(const GameModel::PlayerData::TransactionChunk& reward);

  /// Once the run's inventory has been filled: adds the kit, and from now on takes off what the run
  /// uses of it. The kit is the last of each item to go.
  void BeginRun();
  /// Before the run's inventory is emptied, by a new session or a new run: the kit stays for the
  /// next run, as the run left it.
  void LeaveRun();
  /// A game over or a finish: the kit is spent. Nothing happens when no run is under way.
  void EndRun();

  /// For a record just read: each item of the kit within 0 and its limit, and only what the armory
  /// sells, however the record was damaged.
  void Mend();

  void Describe(Engine::MemberTable& members);

 private:
  void FollowUse(const GameModel::PlayerData::InventoryItem& held);
  /// As many of an item as the kit may hold: its limit if a trade of the armory gives it, else 0.
  int KitLimit(std::string_view itemId) const;

  Engine::Injected<Player> player;
  Engine::Injected<Configs> configs;
  Engine::Injected<ItemsUtils> itemsUtils;
  Engine::Injected<GameCommands::Commands::SaveGame> saveGame;
  Engine::Subscription used;
  bool runUnderWay = false;
};

}  // namespace Runtime::GameUtilities::Functions
