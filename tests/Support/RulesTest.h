#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "GameModel/Game/GameData.h"
#include "GameModel/Services/Analytics/MobileAnalyticsProvider.h"
#include "GameModel/Services/SoundEffects/SoundEffectsService.h"
#include "GameModel/Services/Spawners/ActorPool.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"
#include "Runtime/GameCommands/GlobalCommands.h"
#include "Runtime/GameConditions/GlobalConditions.h"
#include "Runtime/GameEvents/GlobalEvents.h"
#include "Runtime/GameUtilities/Functions/Equipment.h"
#include "Runtime/GameUtilities/GameUtils.h"
#include "Support/EngineTest.h"
#include "Utils/EngineUtils/Saves/PreferencesSaves.h"

/// The rules over small tables, bare screens and three bare levels, so that these tests do not
/// change with the game's balance. Each level has the player and a "Guard" who does nothing.
class RulesTest : public EngineTest {
 public:
  auto PublicMembers() {
    return std::tie(events, conditions, commands, analytics, saves, actorPool, sounds, equipment);
  }

 protected:
  RulesTest();
  /// Also when a derived fixture fails to build, the world ends before the services do.
  ~RulesTest() override { world.reset(); }

  /// Writes a level with these objects added: "- {name: Rock}".
  void WriteLevel(std::string_view id, std::string_view objects = "");

  /// Loads the saved player and goes to the main screen.
  void Launch();
  /// The same, and presses Play.
  void StartRun();
  /// Runs frames until the task is done, and throws its failure.
  void Finish(const Engine::Task<>& task);

  GameModel::Actors::Actor& Hero() { return *data.Level.Player(); }
  Runtime::Behaviours::Loadout& HeroLoadout();
  /// Of the actor of that id; then leaves the level-end checker time to notice.
  void Kill(std::string_view actorId);

  int Held(std::string_view itemId) { return player.SessionInventory.GetItem(itemId)->Amount(); }
  std::string_view Popup() const { return data.Navigation.LastPopup(); }
  /// The record as the next launch would read it.
  std::shared_ptr<GameModel::PlayerData::Player> Saved();

  GameModel::Game::GameData data;
  GameModel::PlayerData::Player& player = data.Player;
  GameModel::PlayerData::SessionProgression& session = player.Session;
  Runtime::GameEvents::GlobalEvents events;
  Runtime::GameConditions::LevelConditions::GlobalConditions conditions;
  Runtime::GameCommands::GlobalCommands commands;
  Runtime::GameUtilities::GameUtils utils;
  GameModel::Services::Analytics::MobileAnalyticsProvider analytics;
  Utils::EngineUtils::Saves::PreferencesSaves saves;
  Runtime::ActorPool actorPool;
  Runtime::SoundEffectsService sounds;
  Engine::Ref<Runtime::Equipment> equipment;

  /// What the outside services have been sent, a line each.
  std::vector<std::string> reports;

 private:
  void WriteTables();
  void Compose();

  Engine::Subscription reportSent;
};
