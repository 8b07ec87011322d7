/*
 * Plays whole stretches of the game, from launch through wins, losses and navigation to quitting,
 * and checks popups, loaded scenes, reports and the save. Launch stops at the main screen, while
 * StartRun goes on into a level. The asynchronous commands are passed to Finish, which runs them
 * to their end, so the checks after it see the result. The tests share the player and session
 * state of RulesTest; pending values describe the next level and become current when it is
 * refreshed.
 */
#include <limits>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Scene/Scenes.h"
#include "Support/RulesTest.h"

namespace {

using namespace Engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

using GameFlowTest = RulesTest;

TEST_F(GameFlowTest, ThePlayerWaitsParkedBehindTheMainScreenUntilPlay) {
  Launch();
  EXPECT_EQ(Popup(), "MainScreen");
  EXPECT_FALSE(data.Navigation.LoadingScreen->Active());
  EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("RulesEntry", "Yard"));
  EXPECT_THAT(reports, Contains(HasSubstr("levelRefreshed_Yard")).Times(2));
  EXPECT_EQ(data.Level.Actors.At("Guard 1")->ActorTypeId(), "Guard");
  // The negated "or" demands that all three are off: the actor, its controller and the control
  // effect. One left on would let the player act behind the screen.
  EXPECT_FALSE(Hero().Enabled() || Get<CharacterController>("Player").Enabled() ||
               Hero().EffectExists("PlayerControl"));

  commands.StartGame->Execute();
  EXPECT_EQ(Popup(), "");
  EXPECT_TRUE(Hero().Enabled() && Get<CharacterController>("Player").Enabled() &&
              Hero().EffectExists("PlayerControl"));
  EXPECT_EQ(HeroLoadout().CurrentWeaponId, "Pistol");
}

TEST_F(GameFlowTest, ARunStartsWithTheCharactersLoadoutAndNothingFromBefore) {
  Launch();
  player.CharacterId = "Veteran";
  // Coins left over from before; the start of a run must clear them.
  player.Coins()->SetAmount(99);
  commands.StartGame->Execute();

  EXPECT_EQ(Held("Coin"), 0);
  EXPECT_EQ(Held("Kit"), 3);
  EXPECT_EQ(Held("DamageUpgrade"), 2);
  EXPECT_EQ(equipment->MainWeaponId(), "Carbine");
  EXPECT_TRUE(Hero().EffectExists("DamageSession"));
  EXPECT_EQ(session.Hearts, 2) << "2.5 rounds to the even neighbour";
}

TEST_F(GameFlowTest, AHeartBoughtOnTheMainScreenCountsInTheVeryNextRun) {
  Launch();
  // Bought before StartGame, so the purchase has to be counted when the run sets its hearts, not
  // one run later.
  ASSERT_TRUE(utils.TransactionUtils.ExecuteTransaction("Meta-HeartsMeta1"));
  commands.StartGame->Execute();
  EXPECT_EQ(session.Hearts, 2);
  EXPECT_EQ(session.PendingHearts, 2);
}

TEST_F(GameFlowTest, EachWinPaysInItsOwnSaveAndTheLastFinishesTheStage) {
  StartRun();
  struct Case {
    int level, gems, coins;
  };
  // The levels pay 1 gem and 10 coins, then 2 and 20; the last pays 5 gems, and 1 for 10 coins.
  for (const Case c : {Case{1, 31, 10}, {2, 33, 30}}) {
    SCOPED_TRACE(c.level);
    Kill("Guard 1");
    EXPECT_EQ(Popup(), "WinScreen");
    // Read before the restart, so the payment and the next level are in the save even if the game
    // stops at the win screen.
    const auto saved = Saved();
    EXPECT_EQ(saved->Session.PendingLevel, c.level + 1);
    EXPECT_EQ(saved->Gems()->Amount(), c.gems);
    EXPECT_EQ(saved->Coins()->Amount(), c.coins);
    Finish(commands.RestartLevel->Execute());
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("RulesEntry", session.CurrentLevelId()));
    EXPECT_EQ(player.Gems()->Amount(), c.gems) << "nothing more on the way to the next level";
  }

  Kill("Guard 1");
  EXPECT_EQ(Popup(), "SessionFinishScreen");
  // The 30 coins are worth 3 gems at one for 10, on top of the level's 5. The total goes from 33
  // to 41, and the coins themselves are not spent.
  EXPECT_EQ(commands.WinLevel->Paid().Gems, 5 + 3);
  const auto saved = Saved();
  EXPECT_EQ(saved->Gems()->Amount(), 41);
  EXPECT_EQ(saved->Coins()->Amount(), 30);
  EXPECT_TRUE(saved->StageData.StageStatus.At(1));
  // There is no fourth level to go to, so the pending level stays at the last one.
  EXPECT_EQ(session.PendingLevel, 3);
  EXPECT_EQ(player.MaxLevel, 3);
  EXPECT_THAT(reports, Contains(HasSubstr("levelVictory_Keep")).Times(1));
  EXPECT_THAT(reports, Contains(HasSubstr("weapon_Pistol_Victory")).Times(3));
}

TEST_F(GameFlowTest, SavesAskedForInAFrameAreWrittenOnceAtItsEnd) {
  Launch();
  int writes = 0;
  // Counts writes by their log message and listens only while this object lives.
  const LogListener counter([&](LogLevel, std::string_view message) {
    if (message.starts_with("Saved Player")) ++writes;
  });
  player.Gems()->SetAmount(77);
  // No frame passes in this loop, so the five requests fall into the same one, and the save must
  // still hold the old amount.
  for (int i = 0; i < 5; ++i) commands.SaveGame->Execute();
  EXPECT_EQ(writes, 0);
  EXPECT_NE(Saved()->Gems()->Amount(), 77) << "not before the frame ends";

  RunFrames(1);
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(Saved()->Gems()->Amount(), 77);
  RunFrames(3);
  EXPECT_EQ(writes, 1) << "a frame that asks for nothing writes nothing";
}

TEST_F(GameFlowTest, ARunSurvivesAsManyLossesAsItHasHearts) {
  StartRun();
  Kill("Player");
  EXPECT_EQ(Popup(), "LoseScreen");
  // The first loss uses up the last heart, so the next one ends the run.
  EXPECT_EQ(Saved()->Session.PendingHearts, 0);
  Finish(commands.RestartLevel->Execute());
  Kill("Player");
  EXPECT_EQ(Popup(), "GameOverScreen");
  // Each report comes once over both losses: the second is a defeat and must not be counted as a
  // lost level again.
  for (const char* event :
       {"levelLose_Yard", "weapon_Pistol_Loose", "defeat_Yard", "weapon_Pistol_Defeat"}) {
    EXPECT_THAT(reports, Contains(HasSubstr(event)).Times(1));
  }
}

TEST_F(GameFlowTest, APendingLevelOutsideTheSessionWrapsIntoIt) {
  StartRun();
  // The results fit the remainder by 4, one more than the number of levels, raised to at least 1:
  // 6 gives 2, while 4, 0 and negatives give 1. The smallest int is included because it has no
  // positive counterpart, so taking its absolute value would overflow.
  for (const auto& [pending, level] : std::vector<std::pair<int, int>>{
           {3, 3}, {4, 1}, {6, 2}, {0, 1}, {-2, 1}, {std::numeric_limits<int>::min(), 1}}) {
    session.PendingLevel = pending;
    Finish(commands.RefreshLevel->Execute());
    EXPECT_EQ(session.CurrentLevel, level) << pending;
  }
}

TEST_F(GameFlowTest, NothingPooledFliesOnIntoTheNextLevel) {
  WriteAsset("templates/Pebble.yaml", "Actor: {}");
  StartRun();
  // The actor and the sound are both still active when the restart begins; the level change has to
  // end them, as they belong to pools and not to the level's scene.
  const auto& pebble = actorPool.CreateActor("Pebble", {});
  sounds.CreateSoundCue({}, 99, {"Bang", "Player", 1, 1});
  Finish(commands.RestartLevel->Execute());
  EXPECT_FALSE(pebble.Object().ActiveSelf());
  EXPECT_THAT(Object("SoundCue-SoundCueProvider-Pool")
                  .GetComponentsInChildren<Runtime::SoundCue>(Engine::Among::Active),
              testing::IsEmpty());
}

TEST_F(GameFlowTest, AMissingSceneFailsTheRefreshBeforeItIsAnnounced) {
  StartRun();
  // Subscribed after StartRun, whose own refresh would otherwise trip it. The handle must be kept,
  // or the subscription would end at once.
  const auto finished = events.LevelRefreshFinish.Subscribe([] { FAIL(); });
  session.GeneratedLevels.Set(1, "Nowhere");
  EXPECT_THROW(Finish(commands.RestartLevel->Execute()), MissingError);
}

TEST_F(GameFlowTest, BackLeavesAPopupThenTheLevelThenTheGame) {
  StartRun();
  Finish(data.Navigation.OpenPopup("LoseScreen"));
  // The same step back, asked for by the command's name in lower case instead of through the
  // object.
  Finish(commands.ExecuteAsync("uiback"));
  EXPECT_EQ(Popup(), "");
  Finish(commands.NavigateBack->Execute());
  EXPECT_EQ(Popup(), "MainScreen");
  EXPECT_FALSE(Application::Get().QuitRequested());
  Finish(commands.NavigateBack->Execute());
  EXPECT_TRUE(Application::Get().QuitRequested());
}

TEST_F(GameFlowTest, SessionsVaryOnlyOnceThePlayerHasGotPastLevelFive) {
  Launch();
  player.MaxLevel = 5;
  Finish(commands.ToMainScreen->Execute());
  EXPECT_EQ(session.Seed(), 0);
  // Up to level 5 the seed stays 0 and the levels come in a fixed order.
  EXPECT_THAT(session.GeneratedLevels,
              ElementsAre(Pair(1, "Yard"), Pair(2, "Hall"), Pair(3, "Keep")));

  player.MaxLevel = 6;
  OrderedSet<std::string> secondLevels;
  // Repeated because one session shows only one choice. If both levels were equally likely, twelve
  // sessions would miss one of them about once in 2000 runs.
  for (int i = 0; i < 12; ++i) {
    Finish(commands.ToMainScreen->Execute());
    secondLevels.Add(session.GeneratedLevels.At(2));
  }
  EXPECT_THAT(secondLevels, testing::UnorderedElementsAre("Gate", "Hall"));

  // No levels can be generated for this stage, which must be an error and not an empty session.
  session.CurrentStage = 2;
  EXPECT_THROW(utils.LevelGenerationUtils.GenerateLevels(), MissingError);
}

}  // namespace
