#pragma once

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

/// The kit that gems buy in the armory for the run under way. The player's record keeps what is
/// left of it until the run ends, so that a run which a close cut short hands it on to the next:
/// the gems are not paid for nothing. A game over, a finish or the way home end a run, and the kit
/// goes with it.
class RunKitUtils {
 public:
  /// Gems pay for what the run gets: the armory's trade.
  static bool IsKit(const GameModel::PlayerData::TransactionChunk& price,
                    const GameModel::PlayerData::TransactionChunk& reward);
  void Bought(const GameModel::PlayerData::TransactionChunk& reward);

  /// Once the run's inventory has been filled: adds the kit that is left, and from now on takes off
  /// what the run uses of it. The kit is the last of each item to go.
  void BeginRun();
  /// Nothing happens when no run is under way, as behind the main screen.
  void EndRun();
  /// Some of it is left.
  bool Carried() const;

  void Describe(Engine::MemberTable& members);

 private:
  void FollowUse(const GameModel::PlayerData::InventoryItem& held);

  Engine::Injected<Player> player;
  Engine::Injected<ItemsUtils> itemsUtils;
  Engine::Injected<GameCommands::Commands::SaveGame> saveGame;
  Engine::Subscription used;
  bool runUnderWay = false;
};

}  // namespace Runtime::GameUtilities::Functions
