/*
 * Runs the content rules over the shipped tables, templates and levels, then over copies broken on
 * purpose, to prove that the rules notice. The fixture keeps one list of faults: the checks append
 * to it, and a test ends by expecting it to be empty or to hold given lines. The level tests need
 * a started run, because Enter swaps the scene of the current level and the rules then examine
 * what is loaded. Broken copies are written before the game launches or the run starts, so that
 * the game reads them in place of the shipped ones.
 */
#include <fmt/ranges.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Content/Rules/ContentRules.h"
#include "Engine/Data/Resources.h"
#include "Engine/Scene/World.h"
#include "Runtime/Behaviours/AIStates/EnemyAI.h"
#include "Runtime/GameCommands/GlobalCommands.h"
#include "Support/GameTest.h"

namespace {

using namespace ContentRules;

class ContentTest : public GameTest {
 protected:
  void CheckFiles() {
    // The checks share one signature, so a plain list of function pointers can hold them.
    for (const auto check :
         {CheckSheets, CheckEconomy, CheckStages, CheckTemplates, CheckEverythingIsMet}) {
      check(Data().Configs, faults);
    }
  }

  /// In place of the level that is being played.
  void Enter(const std::string& level) {
    // The restart loads whatever id the current level's slot holds, so the id has to be replaced
    // first.
    Session().GeneratedLevels.Set(Session().CurrentLevel, level);
    Playtest::Service<Runtime::GameCommands::GlobalCommands>().RestartLevel->Execute().Forget();
    // The restart is not awaited, so the load gets up to three seconds to settle here. A timeout
    // and a logged error both become a fault under the level's file name.
    const bool loaded = driver->WaitUntil(Playtest::ScreensAreAtRest, 3);
    Suspect(faults, level + ".yaml")
        .Require(loaded && errors.empty(), "{}", fmt::join(errors, "; "));
    // These errors are among the faults by now, and must not be blamed on the next level as well.
    TakeErrors();
  }

  /// Lets the guards walk while the player stays at the start.
  void WatchRounds(const std::string& level) {
    // A guard seen for the first time starts from point 0 here, so his first reading cannot pass
    // for a completed round.
    std::map<std::string, std::size_t> lastPoints;
    std::set<std::string> unfinished;
    for (const auto& guard : Data().Level.Enemies()) unfinished.insert(guard->Id());
    // Watches for at most 900 tenths, or 90 seconds, and stops early once each guard has been
    // round.
    for (int tenths = 0; tenths < 900 && !unfinished.empty(); ++tenths) {
      driver->Wait(0.1F);
      for (const auto& guard : Data().Level.Enemies()) {
        const auto& mind = guard->GetEffect<Runtime::Behaviours::EnemyAI>()->Blackboard;
        const Suspect suspect(faults, level + ".yaml", guard->Id());
        // One guard who notices ends the watch for the whole level, and unfinished rounds go
        // unreported then.
        if (!suspect.Require(!mind.QuestionAvailable(), "notices the start")) return;
        // A round is complete when the guard starts over.
        const std::size_t point = mind.RoutePointIndex();
        // A drop in the index, say from 2 to 0, marks the new round; an equal or higher one does
        // not. The exchange stores the new index in either case.
        if (point < std::exchange(lastPoints[guard->Id()], point)) unfinished.erase(guard->Id());
      }
    }
    for (const std::string& guard : unfinished) {
      Suspect(faults, level + ".yaml", guard).Require(false, "never completes his round");
    }
  }

  void ExpectNoFaults() const {
    // The set reports a fault once even if several checks or rows ran into it, as when two shops
    // sell an item without a picture.
    for (const std::string& fault : std::set(faults.begin(), faults.end())) ADD_FAILURE() << fault;
  }

  // Only the start has to match, so a case may leave out the end of a long complaint.
  void ExpectFault(const std::string& start) const {
    EXPECT_THAT(faults, testing::Contains(testing::StartsWith(start)));
  }

  Faults faults;
};

TEST_F(ContentTest, EveryIdResolvesAndTheTablesAndTemplatesKeepTheRules) {
  Launch();
  CheckFiles();
  ExpectNoFaults();
}

TEST_F(ContentTest, EveryLevelLoadsAndKeepsTheRules) {
  StartRun();
  for (const std::string& level : LevelIds(Data().Configs)) {
    // Faults pile up over all levels before they are reported, so one bad level does not hide the
    // next.
    Enter(level);
    CheckLevel(Data().Configs, level, faults);
  }
  ExpectNoFaults();
}

using LongContentTest = ContentTest;

TEST_F(LongContentTest, EveryGuardCompletesHisRoundAndNoneNoticesAPlayerWhoStaysAtTheStart) {
  StartRun();
  for (const std::string& level : LevelIds(Data().Configs)) {
    Enter(level);
    WatchRounds(level);
  }
  ExpectNoFaults();
}

TEST_F(ContentTest, AMistakeInATableOrTemplateIsFoundAndItsFileNamed) {
  struct Case {
    std::string folder, name, was, now, fault;
  };
  // In each case the first occurrence of `was` becomes `now`, and `fault` is how the complaint
  // must start.
  const std::vector<Case> cases{
      {"tables", "EntityAttributes.csv", "Magnum,Shot-SoundId,Magnum", "Magnum,Shot-SoundId,Boom",
       "EntityAttributes.csv: Magnum needs the template BoomSFX"},
      {"tables", "EntityAttributes.csv", "[BoxHideout]", "[InBox]",
       "EntityAttributes.csv: nothing that a player can meet uses the effect BoxHideout"},
      {"tables", "EntityAttributes.csv", "Crate,Durability-ArmorRating", "Crate,Durability-Armor",
       "EntityAttributes.csv: Crate lacks Durability-ArmorRating"},
      {"tables", "Localization.csv", "\nDisguise,", "\nCostume,",
       "Localization.csv: Disguise has no English text"},
      {"tables", "TransactionRewards.csv", "Ninja,1,Meta", "Ninja,1,Session",
       "TransactionRewards.csv: Characters-Ninja must keep Ninja in Meta"},
      {"tables", "LevelGeneration.csv", "[Base01]", "[Base01|Base10]",
       "LevelGeneration.csv: stage 3 can run out of scenes"},
      {"templates", "Coin.yaml", "layer: Collectables", "layer: Default",
       "Coin.yaml: collides with the player"},
      {"templates", "Turret.yaml", "TurretExplode", "TurretBurst",
       "Turret.yaml: needs the template TurretBurstVFX"},
      {"templates", "GameOverScreen.yaml", "HomeButton: {}", "RestartPopupButton: {}",
       "GameOverScreen.yaml: must carry no RestartPopupButton"},
      {"templates", "CharactersScreen.yaml", "BackButton: {}", "HomeButton: {}",
       "CharactersScreen.yaml: names BackButton after what it does not carry"}};
  {
    // The world is confined to this block, so it is gone before the game launches.
    const Engine::World world;
    for (const Case& c : cases) {
      // Several cases edit EntityAttributes.csv. With the edited files in force, each case loads
      // the text as the earlier ones left it, and writing it back loses none of their mistakes.
      Engine::Resources::Override(assetFolder.Path());
      std::string text = Engine::Resources::LoadText(c.folder, c.name.substr(0, c.name.find('.')));
      // Without this, a shipped file that no longer holds the text would make replace throw on
      // npos instead of naming what is absent.
      ASSERT_THAT(text, testing::HasSubstr(c.was));
      WriteAsset(c.folder + "/" + c.name, text.replace(text.find(c.was), c.was.size(), c.now));
    }
  }

  Launch();
  CheckFiles();
  for (const Case& c : cases) ExpectFault(c.fault);
}

TEST_F(ContentTest, AMistakeInALevelIsFoundAndItsFileNamed) {
  // Positions count columns from the left and rows from the bottom, both from 0. The track in the
  // row of z 9 therefore meets the left wall at 0, 9. The third row of walls shuts $a and $b off
  // from the player, which spoils guard 1's post and guard 2's walk, and guard 5 is placed without
  // a template that would give him a route.
  WriteAsset("scenes/Botched.yaml", R"(
base: JungleLevel
plan: |
  #########
  #.a...b.#
  #########
  #::.....#
  #.c.....#
  #.......#
  #...e...#
  #.......#
  #.......#
  #.......#
  #.......#
  #...P...#
  #########
objects:
  - {template: Sentry, with: {id: 1, post: $a, facing: 90, then: 95}}
  - {template: Patrol, with: {id: 2, from: $c, to: $b}}
  - {template: Sentry, with: {guard: Turret, id: 4, post: $e}}
  - {name: Shotgunner 5, template: Shotgunner, at: [1, 0, 9]}
  - {name: Crate 1, template: Crate, at: [7, 0.5, 2]}
  - {name: Crate 1, template: Crate, at: [7, 0.5, 3]}
)");
  WriteAsset("scenes/BotchedBase.yaml", R"(
base: BaseLevel
plan: |
  #######
  #.....#
  #.....#
  #..:..#
  #..Pa.#
  #######
objects:
  - {template: Sentry, with: {id: 1, post: $a, facing: 90, then: 95}}
)");
  StartRun();
  Enter("Botched");
  CheckLevel(Data().Configs, "Botched", faults);
  WatchRounds("Botched");
  Enter("BotchedBase");
  CheckLevel(Data().Configs, "BotchedBase", faults);
  ExpectFault("Botched.yaml: PistolGunner 1 is out of the player's reach");
  ExpectFault("Botched.yaml: PistolGunner 2 cannot walk to his point");
  ExpectFault("Botched.yaml: Turret 4 notices the start");
  ExpectFault("Botched.yaml: Shotgunner 5 has no route");
  ExpectFault("Botched.yaml: Crate 1 is there twice");
  ExpectFault("Botched.yaml: has a track that runs into a wall at 0, 9");
  ExpectFault("BotchedBase.yaml: has arrows at 3, 2 that point into a wall at 3, 5");
}

}  // namespace
