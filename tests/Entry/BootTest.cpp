/*
 * Starts the whole game with broken, incomplete or unavailable surroundings and checks what it
 * reports and whether it goes on. Faulty files are written into the test's asset folder, the game
 * is launched, and its errors are taken from the list that the fixture collects. Each loop removes
 * its file again, because a leftover would spoil the next case.
 */
#include <filesystem>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Services/Analytics.h"
#include "Runtime/GameCommands/GlobalCommands.h"
#include "Support/GameTest.h"

namespace {

using namespace Engine;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class BootTest : public GameTest {
 protected:
  static void Save() {
    Playtest::Service<Runtime::GameCommands::GlobalCommands>().SaveGame->Execute();
  }
};

TEST_F(BootTest, ABrokenFileEndsTheProgramWithItsCauseAndLeavesTheProgressAlone) {
  Launch();
  // This saved amount is what every later launch has to find again.
  driver->Debug("Gems", "77");
  Save();

  struct Case {
    const char *file, *text, *cause;
    bool dumped;
  };
  // Only the table cases expect the memory dumps in the report; the broken entry scene fails
  // without them.
  for (const Case& c :
       {Case{"tables/EntityAttributes.csv", "", "EntityAttributes", true},
        {"tables/ItemsUnlock.csv", "UnlockItem,RequiredItem,RequiredCount\nA,B,many\n",
         "ItemsUnlock", true},
        {"tables/LevelGeneration.csv",
         "levelNumber,levelIds,coinRewardAmount,stageType,gemRewardAmount\n1,[Atlantis],1,1,1\n",
         "LevelGeneration.csv: there is no scene 'Atlantis'", true},
        {"tables/Players.csv", "playerId\n", "Players.csv", true},
        {"scenes/Entry.yaml", "objects: [{name: Game, GameEntry: {}}]", "Entry.yaml:1", false}}) {
    SCOPED_TRACE(c.file);
    // Without this, a crash line from the case before could satisfy the checks below.
    std::filesystem::remove(dataFolder.Path() / "reports.log");
    WriteAsset(c.file, c.text);
    EXPECT_THROW(Launch(), std::exception);
    EXPECT_EQ(Application::Get().ExitCode(), 1);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr(c.cause)));
    EXPECT_THAT(ReadDataFile("reports.log"), HasSubstr("crash: "));
    if (c.dumped) {
      EXPECT_THAT(ReadDataFile("reports.log"),
                  AllOf(HasSubstr("crash: LaunchFail:\\nPlayerMemoryDump:\\n{"),
                        HasSubstr("}\\nConfigsMemoryDump:\\n{")));
    }

    std::filesystem::remove(assetFolder.Path() / c.file);
    // With the faulty file gone the game starts again, and 77 gems prove that the failed launch
    // did not overwrite the save.
    Launch();
    EXPECT_EQ(Data().Player.Gems()->Amount(), 77);
  }
}

TEST_F(BootTest, AWellFormedFileThatLacksSomethingIsNamed) {
  struct Case {
    const char *file, *text, *cause;
  };
  for (const Case& c :
       {Case{"scenes/Jungle01.yaml", "{base: JungleLevel, plan: '...'}", "in Jungle01.yaml"},
        {"templates/LevelEndChecker.yaml",
         "{InjectComponent: {}, LevelEndChecker: {automatic: true, checkRate: 0.1, "
         "winConditionSets: [{conditionInfos: [Nonsense]}]}}",
         "LevelEndChecker.yaml:1, in Jungle01.yaml): Missing level condition"},
        {"templates/LevelMarker.yaml", "LevelElement: {}", "LevelMarker.yaml:1: LevelElement"}}) {
    WriteAsset(c.file, c.text);
    Boot();
    // Boot itself gets through here; the error turns up only while the game runs.
    EXPECT_TRUE(driver->WaitUntil([this] { return !errors.empty(); }, 2));
    driver.reset();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr(c.cause)));
    std::filesystem::remove(assetFolder.Path() / c.file);
  }
}

TEST_F(BootTest, AnUnavailableAnalyticsServiceIsOnlyLogged) {
  Entry::Game game({.DataFolder = dataFolder.Path()});
  // The status is set after the game is constructed but before Boot.
  AnalyticsSdk::Get().Dependencies = DependencyStatus::Outdated;
  Entry::Game::Boot();
  for (int frame = 0; frame < 5; ++frame) game.World().RunFrame(0.1F);

  EXPECT_EQ(Playtest::TopPopup(), "MainScreen");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Outdated")));
}

TEST_F(BootTest, WithoutAPlaceToSaveTheGamePlaysAndSaysSoOnce) {
  UseLevels({TestLevels::LoneGuard, TestLevels::LoneGuard});
  // A plain file stands where a folder is needed, so "file/data" cannot be created beneath it.
  WriteAsset("file", "");
  driver.emplace(Entry::GameSettings{assetFolder.Path(), assetFolder.Path() / "file/data"});
  PlayUntil("SessionFinishScreen");

  // ElementsAre with one matcher also demands that nothing else was logged in the whole session.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot save")));
}

}  // namespace
