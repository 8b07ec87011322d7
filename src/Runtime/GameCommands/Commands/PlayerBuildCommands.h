#pragma once

#include "Engine/Data/MemberTable.h"
#include "GameModel/Attributes/AttributeSheet.h"
#include "Runtime/Services.h"
#include "Utils/Commands/Command.h"

namespace Runtime::GameCommands::Commands {

/// What both ways of turning the equipment and the upgrades into the player's actor share.
class PlayerBuildCommand : public Utils::Commands::Command {
 public:
  void Describe(Engine::MemberTable& members);

 protected:
  /// The sheet gets exactly the equipped weapons, main first, and the tools on top of its own.
  void WriteEquipment(const GameModel::Attributes::Sheet& sheet) const;
  /// An upgrade whose level has no sheet is skipped.
  void ApplyHeldUpgrades(GameModel::Actors::Actor& actor) const;

  Engine::Injected<Player> player;
  Engine::Injected<Level> level;
  Engine::Injected<Configs> configs;
  Engine::Injected<ItemsUtils> itemsUtils;
  Engine::Injected<Equipment> equipment;
};

/// Builds the player's actor afresh from the character's sheet, which also heals it. The timed
/// bonuses that it ran go on for the time that they had left.
class UpdatePlayerEquipment final : public PlayerBuildCommand {
 public:
  void Execute();
};

/// Brings the live actor's weapons, tools and upgrades up to date after a purchase, leaving its
/// wounds and other effects as they are.
class UpdatePlayerLoadout final : public PlayerBuildCommand {
 public:
  void Execute();
};

}  // namespace Runtime::GameCommands::Commands
