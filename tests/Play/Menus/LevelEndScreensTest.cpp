/*
 * Plays levels to a win, a loss or a game over and checks the screens that follow: what they
 * offer, what they pay and where their buttons lead. The fixture starts a run, forces its outcome
 * through the game's own commands and waits for the resulting popup to be on top. The tests then
 * read that popup through the MenuTest helpers and compare it with the inventory, the gems and the
 * current level. Asset tables are written before the launch, while live configs and inventories
 * are changed between the start of a run and its outcome.
 */
#include <fmt/format.h>

#include <string>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Core/Time.h"
#include "GameModel/Services/SoundEffects/AudioPlayer.h"
#include "Play/Menus/MenuTest.h"
#include "Runtime/Behaviours/Health/Damage.h"
#include "Runtime/GameCommands/GlobalCommands.h"
#include "Runtime/GameUtilities/Functions/UpgradeUtils.h"
#include "Utils/Collections/SeededRandom.h"

namespace {

using namespace Playtest;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using TestLevels::LoneGuard;

class LevelEndScreensTest : public MenuTest {
 protected:
  static auto& Commands() { return Service<Runtime::GameCommands::GlobalCommands>(); }

  // Two levels are the least that let a first win open WinScreen: with a single one, that win
  // finishes the session and opens SessionFinishScreen.
  void StartTwoLevels() {
    UseLevels({LoneGuard, LoneGuard});
    StartRun();
  }

  // A win of the last level needs SessionFinishScreen passed in, since the default screen does not
  // open then.
  void Win(std::string_view screen = "WinScreen") {
    Commands().WinLevel->Execute();
    driver->Until(screen, 2);
  }

  // Needs hearts to be left: at zero the same command leads to GameOverScreen, and this wait would
  // fail.
  void Lose() {
    Commands().LoseLevel->Execute();
    driver->Until("LoseScreen", 2);
  }

  /// Closer together than any finger could: the second comes before a single frame has passed.
  static void TapTwice(std::string_view button) {
    // Raising the event directly passes by touch handling and the button's interactable state, so
    // the handler itself has to ignore the second click. The reference is taken once because
    // OnScreen searches the popup on top, which the first click may change.
    const auto& clicked = OnScreen(button).RequireComponent<Engine::Button>().OnClick;
    clicked.Raise();
    clicked.Raise();
  }

  /// The upgrades pictured on the cards that are shown; the extra card comes last.
  static std::vector<std::string> Offers() {
    // Sprite names stand in for upgrade ids, so an icon must be named like its upgrade. Hidden
    // cards are skipped, which gives zero to four names; a card missing from the popup altogether
    // throws in Below.
    std::vector<std::string> offers;
    for (const std::string card : {"Card 1", "Card 2", "Card 3", "ExtraCard"}) {
      if (!Shown(card)) continue;
      offers.emplace_back(
          OnScreen(card + "/Icon").RequireComponent<Engine::Image>().GetSprite().Name());
    }
    return offers;
  }

  static std::vector<std::string> Stock(std::string_view shop) {
    std::vector<std::string> ids;
    for (const auto& [id, entry] : Data().Configs.Shops.At(shop).Entries) ids.push_back(id);
    return ids;
  }

  // An upgrade at its last level is no longer a candidate for a card, so this decides how many
  // cards a win can show. The levels belong to the session, hence the call comes after the run has
  // started.
  static void MaxOut(std::string_view shop, std::string_view except = {}) {
    auto& upgrades = Service<Runtime::UpgradeUtils>();
    for (const std::string& id : Stock(shop)) {
      if (id != except) upgrades.SetUpgradeLvl(id, upgrades.GetMaxUpgradeLvl(id));
    }
  }
};

TEST_F(LevelEndScreensTest, EachCardIsDrawnFromWhatIsLeftWithASeedOfItsOwn) {
  StartTwoLevels();
  std::vector<std::string> left = Stock("SessionUpgradesT1");
  std::vector<std::string> expected;
  for (const int seed : {10, 11, 12, 13}) {
    // Repeats the draw that the screen should make: seed 10 picks from the whole stock, seed 11
    // from what is left without that pick, and so on to seed 13 for the extra card. The order of
    // the entries matters, as the seed yields an index, and the stock must hold at least four ids.
    const auto drawn = left.begin() + Utils::Collections::SeededRandom(seed).Next(
                                          0, static_cast<int>(left.size()));
    expected.push_back(*drawn);
    left.erase(drawn);
  }
  Win();
  EXPECT_EQ(Offers(), expected);
  EXPECT_EQ(TextOf("Coins/Amount"), "10");
  EXPECT_EQ(TextOf("Gems/Amount"), "2");
}

TEST_F(LevelEndScreensTest, TheChosenCardAndTheExtraOneAreEachGrantedOnce) {
  StartTwoLevels();
  const int gems = Gems();
  Win();
  const auto offers = Offers();
  driver->Tap("Card 2");

  // The chosen card is free while the extra one costs an advertisement, and two taps on it must
  // not grant it twice.
  TapTwice("ExtraCard");
  WatchAdvertisement();
  EXPECT_TRUE(Shown("ExtraCard/Granted"));
  EXPECT_FALSE(OnScreen("ExtraCard").RequireComponent<Engine::Button>().IsInteractable());

  TapTwice("ContinueButton");
  driver->Until("none", 5);
  std::vector<int> levels;
  for (const std::string& id : offers) levels.push_back(SessionAmount(id));
  // In the order of Offers: cards 1 and 3 were passed over, card 2 was chosen and the extra card
  // was earned. A repeated grant would show as a 2.
  EXPECT_THAT(levels, ElementsAre(0, 1, 0, 1));
  EXPECT_EQ(Gems(), gems + 2);
  EXPECT_EQ(SessionAmount("Coin"), 10);
  EXPECT_EQ(Session().CurrentLevel, 2);
}

TEST_F(LevelEndScreensTest, AHardLevelAddsWhatIsUnlockedOfTheSecondTier) {
  StartTwoLevels();
  auto& configs = Data().Configs;
  configs.LevelInfo.At(CurrentLevelId()).LevelType = "Hard";
  // With no ordinary upgrade held or on offer, only those that need none are left...
  configs.Shops.At("SessionUpgradesT1").Entries.Clear();
  // ...and the one that this unlocks.
  Data().Player.SessionInventory.SetItem("DamageUpgrade", 1);
  Win();
  EXPECT_THAT(Offers(), UnorderedElementsAre("AmmoPiercing", "SentryDroneUpgrade", "GlassCannon"));
}

TEST_F(LevelEndScreensTest, CardsBeyondTheCandidatesAreHiddenAndContinueStillGoesOn) {
  // Three levels, so that both wins below open WinScreen and the second still has a level to go on
  // to.
  UseLevels({LoneGuard, LoneGuard, LoneGuard});
  StartRun();
  MaxOut("SessionUpgradesT1", "HpUpgrade");
  Win();
  EXPECT_THAT(Offers(), ElementsAre("HpUpgrade"));
  TapFor("ContinueButton", "none");
  // No card was tapped: continuing grants the one that was on offer.
  EXPECT_EQ(SessionAmount("HpUpgrade"), 1);

  MaxOut("SessionUpgradesT1");
  // Read after MaxOut, so this is the highest level; continuing without cards must not push it
  // further.
  const int lastLevel = SessionAmount("HpUpgrade");
  Win();
  EXPECT_THAT(Offers(), IsEmpty());
  TapFor("ContinueButton", "none");
  EXPECT_EQ(SessionAmount("HpUpgrade"), lastLevel);
  EXPECT_EQ(Session().CurrentLevel, 3);
}

TEST_F(LevelEndScreensTest, AFinishedSessionPaysAGemForTenCoinsOnceAndOpensTheNextStage) {
  UseLevels({LoneGuard});
  WriteAsset("tables/LevelGeneration.csv",
             "levelNumber,levelIds,coinRewardAmount,stageType,gemRewardAmount\n"
             "1,[Jungle01],10,1,3\n1,[Desert01],10,2,3\n");
  Launch();
  const auto isOpen = [](std::string_view stage) {
    return OnScreen(stage).RequireComponent<Engine::Button>().Interactable;
  };
  EXPECT_FALSE(isOpen("Missions/Desert"));
  TapFor("PlayButton", "none");
  // From zero, the gems counted below are exactly what the win paid.
  SetGems(0);
  driver->Debug("Coins", "95");

  Win("SessionFinishScreen");
  // The 95 coins give 95 / 10 = 9 gems, the remainder being dropped, and the table adds 3, which
  // makes 12. The 10 coins of this last level do not count: 105 coins would have given 13.
  EXPECT_EQ(TextOf("Gems/Amount"), "12");
  EXPECT_EQ(Gems(), 12) << "paid by the win";
  TapTwice("ContinueButton");
  driver->Until("MainScreen", 5);
  EXPECT_EQ(Gems(), 12);

  TapFor("Missions/Desert", "MainScreen");
  EXPECT_EQ(TextOf("Missions/Mission") + " " + TextOf("StageName"), "MISSION 2 Desert");
  EXPECT_EQ(CurrentLevelId(), "Desert01");
  EXPECT_EQ(TextOf("StageName"), "Desert");

  // The third stage has no levels here, so it stays shut whatever has been done.
  Data().Player.StageData.StageStatus.Set(2, true);
  TapFor("Missions/Jungle", "MainScreen");
  EXPECT_FALSE(isOpen("Missions/Base"));
}

TEST_F(LevelEndScreensTest, TheLootOfTheLastKillIsPaidWithTheWinThatFollowsIt) {
  StartTwoLevels();
  // The guard falls far from the player, who stands still: his bounty of 20 coins of 5 could not
  // fly in before the win, and much of it would never.
  Data().Configs.EnemyRewards.At("PistolGunner").Reward = 100;
  const int gems = Gems();
  const auto killTheGuard = [] {
    Data().Level.Enemies().at(0)->ApplyEffect(
        "Damage", Runtime::Behaviours::MakeDamagePacket(Data().Configs, 1000, 1000));
  };

  killTheGuard();
  driver->Until("WinScreen", 5);
  TapFor("ContinueButton", "none");
  EXPECT_EQ(SessionAmount("Coin"), 10 + 5 + 100) << "the level's reward and the whole bounty";

  killTheGuard();
  driver->Until("SessionFinishScreen", 5);
  // Leaves time for stray coins to arrive, so that a bounty paid twice would show in the sums
  // below.
  driver->Wait(3);
  const int paid = 2 + SessionAmount("Coin") / 10;
  // Two kills bring 2 * 105 and only the first win adds its 10, so there are 220 coins, worth 22
  // gems, and paid is 24.
  EXPECT_EQ(SessionAmount("Coin"), 2 * (5 + 100) + 10);
  EXPECT_EQ(TextOf("Gems/Amount"), std::to_string(paid));
  TapFor("ContinueButton", "MainScreen");
  EXPECT_EQ(Gems(), gems + 2 + paid);
}

TEST_F(LevelEndScreensTest, AScreenOpenedWithoutAWinPaysNothingAndFinishesNoStage) {
  UseLevels({LoneGuard});
  StartRun();
  // Coins worth 9 gems, so an exchange made by merely opening the finish screen would be noticed.
  driver->Debug("Coins", "95");
  const int gems = Gems();
  for (const char* screen : {"WinScreen", "SessionFinishScreen"}) {
    SCOPED_TRACE(screen);
    Data().Navigation.OpenPopup(screen).Forget();
    driver->Until(screen, 5);
    EXPECT_EQ(TextOf("Gems/Amount"), "0");
    EXPECT_EQ(Gems(), gems);
    EXPECT_FALSE(Data().Player.StageData.StageStatus.At(1));
    Data().Navigation.Back().Forget();
    driver->Until("none", 5);
  }
}

TEST_F(LevelEndScreensTest, ARetryPaysTheLevelsRewardsOnlyForAWholeAdvertisement) {
  StartTwoLevels();
  Lose();
  EXPECT_THAT(TextOf("RewardedRetryButton/Label"), testing::HasSubstr("+10"));
  driver->Tap("RewardedRetryButton");
  CloseAdvertisement();
  driver->Wait(0.1F);
  // Closing the advertisement early must also let the game's time run again.
  EXPECT_EQ(Engine::Time::Scale(), 1);
  TapFor("RetryButton", "none");
  EXPECT_EQ(SessionAmount("Coin"), 0);

  Lose();
  TapTwice("RewardedRetryButton");
  // The limit of 6 leaves room for the whole advertisement, which WatchAdvertisement takes to last
  // at most 4.
  driver->Until("none", 6);
  EXPECT_EQ(SessionAmount("Coin"), 10);
  EXPECT_EQ(Session().CurrentLevel, 1);
}

TEST_F(LevelEndScreensTest, TheRewardedRetrySaysWhatItPaysInEachCurrencyAndPaysThat) {
  struct Case {
    int coins, gems;
    const char* label;
  };
  // A level that pays nothing offers no retry for an advertisement.
  for (const Case c : {Case{45, 9, R"(Retry with +45 <sprite name="Coin"> +9 <sprite name="Gem">)"},
                       {0, 30, R"(Retry with +30 <sprite name="Gem">)"},
                       {15, 0, R"(Retry with +15 <sprite name="Coin">)"},
                       {0, 0, ""}}) {
    SCOPED_TRACE(c.label);
    UseLevels({LoneGuard});
    WriteAsset("tables/LevelGeneration.csv",
               fmt::format("levelNumber,levelIds,coinRewardAmount,stageType,gemRewardAmount\n"
                           "1,[Jungle01],{},1,{}\n",
                           c.coins, c.gems));
    StartRun();
    const int gems = Gems();
    Lose();
    // Without a reward the plain retry is the way on; the sums after the branch hold for both
    // ways, here with zero.
    if (c.coins == 0 && c.gems == 0) {
      EXPECT_FALSE(Shown("RewardedRetryButton"));
      TapFor("RetryButton", "none");
    } else {
      EXPECT_EQ(TextOf("RewardedRetryButton/Label"), c.label);
      TapTwice("RewardedRetryButton");
      driver->Until("none", 6);
    }
    EXPECT_EQ(SessionAmount("Coin"), c.coins);
    EXPECT_EQ(Gems(), gems + c.gems);
  }
}

TEST_F(LevelEndScreensTest, TwoTapsReviveOnceAndTheMusicOfTheLevelReturns) {
  StartTwoLevels();
  const auto& music =
      Service<Runtime::AudioPlayer>().Object().RequireComponent<Engine::AudioSource>();
  // A copy, whereas music stays a reference: later calls to Clip give the clip of that moment to
  // compare with this one.
  const Engine::AudioClip combat = music.Clip();
  Lose();
  EXPECT_NE(music.Clip(), combat);
  int revivals = 0;
  const auto counting = PlayerActor().OnEffect.Subscribe(
      [&](std::string_view id) { revivals += id == "Revive" ? 1 : 0; });
  TapTwice("ReviveButton");
  driver->Until("none", 6);
  EXPECT_EQ(revivals, 1);
  EXPECT_EQ(music.Clip(), combat);
}

TEST_F(LevelEndScreensTest, GameOverLeadsStraightToTheSquad) {
  StartTwoLevels();
  // With no heart left the loss is final, so Lose cannot be used here: it waits for LoseScreen.
  Session().Hearts = 0;
  Commands().LoseLevel->Execute();
  driver->Until("GameOverScreen", 2);
  TapFor("SquadButton", "CharactersScreen");
  TapFor("BackButton", "MainScreen");
}

}  // namespace
