#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "GameModel/Game/GameData.h"
#include "GameModel/Services/Analytics/MobileAnalyticsProvider.h"
#include "GameModel/Services/Localization/Localization.h"
#include "GameModel/Services/SoundEffects/SoundEffectsService.h"
#include "GameModel/Services/Spawners/ActorPool.h"
#include "Runtime/GameCommands/GlobalCommands.h"
#include "Runtime/GameConditions/GlobalConditions.h"
#include "Runtime/GameEvents/GlobalEvents.h"
#include "Runtime/GameUtilities/GameUtils.h"
#include "Support/EngineTest.h"
#include "Utils/EngineUtils/Saves/PreferencesSaves.h"

namespace Engine {
class Camera;
}

/// The real services over the shipped tables, with the starter player's record but no screens: all
/// that it takes for actors to live in a level.
class GameplayTest : public EngineTest {
 public:
  auto PublicMembers() {
    return std::tie(camera, equipment, gameData, conditions, commands, events, utils, analytics,
                    localization, saves, actorPool, sounds);
  }

 protected:
  using Actor = GameModel::Actors::Actor;
  using Sheet = GameModel::Attributes::Sheet;
  /// Attribute ids with their values, written as in the table.
  using Rows = std::initializer_list<std::pair<std::string, std::string>>;

  GameplayTest();

  /// Loads a level: a floor of 40 by 40 metres around the origin with its navigation mesh, and
  /// these further entries of its `objects`, written flush left. The template `TestWall` is a metre
  /// of wall to be scaled: "- {template: TestWall, at: [0, 0, 3], scale: [4, 1, 1]}".
  Engine::SceneObject& LoadArena(std::string_view objects = {});

  /// A copy of a shipped template, in the arena if there is one. An actor's name picks its sheet.
  static Actor& SpawnActor(std::string_view name, Engine::Vec3 at, float heading = 0);
  /// The player, built from the record as a level does it.
  static Actor& SpawnPlayer(Engine::Vec3 at = {}) { return SpawnActor("Player", at); }
  /// A registered actor of a person's shape with no views, facing +z. It is a visible enemy with
  /// 100 health and no armour that runs `Durability`, except where the rows say otherwise.
  Actor& SpawnDummy(Engine::Vec3 at, Rows rows = {});

  /// A new sheet, or the given one with these attributes replaced.
  static Sheet MakeSheet(Rows rows, Sheet sheet = nullptr);
  /// Changes the configuration's sheet of that id, making it if need be.
  void Configure(const std::string& id, Rows rows);

  void Hit(Actor& target, float damage);
  static float Health(const Actor& actor);

  GameModel::Game::GameData gameData;
  Runtime::Configs& configs = gameData.Configs;
  Runtime::Level& level = gameData.Level;
  Runtime::Player& player = gameData.Player;

  Engine::Ref<Engine::Camera> camera;
  Engine::Ref<Runtime::Equipment> equipment;
  Runtime::GameConditions::LevelConditions::GlobalConditions conditions;
  Runtime::GameCommands::GlobalCommands commands;
  Runtime::GlobalEvents events;
  Runtime::GameUtilities::GameUtils utils;
  Runtime::MobileAnalyticsProvider analytics;
  GameModel::Services::Localization localization;
  Utils::EngineUtils::Saves::PreferencesSaves saves;
  Runtime::ActorPool actorPool;
  Runtime::SoundEffectsService sounds;

 private:
  void WireServices();

  int dummies = 0;
};
