#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Canvas/Button.h"
#include "GameModel/UIModel/UINavigation.h"
#include "Play/Menus/MenuTest.h"
#include "Runtime/GameCommands/GlobalCommands.h"
#include "Runtime/GameEvents/GlobalEvents.h"

namespace {

using namespace Playtest;
using TestLevels::LoneGuard;

/// Closes the game at every moment of a stretch of play. A close is a kill: what the data folder
/// holds at that moment is all that the next launch gets, and nothing is saved on the way out.
class ClosedGameTest : public MenuTest {
 protected:
  /// What a close at one moment leaves on the disk, and what the game had shown until then.
  struct Moment {
    std::string store;
    std::string popup;
    int gems = 0;
    bool stageDone = false;
  };

  static auto& Commands() { return Service<Runtime::GameCommands::GlobalCommands>(); }
  static bool StageDone() { return Data().Player.StageData.StageStatus.At(1); }
  static bool AtRest(std::string_view popup) { return TopPopup() == popup && ScreensAreAtRest(); }

  /// From here on, a moment is kept at each win, just before its save, and after every frame.
  void WatchFromTheWin() {
    winning = Service<Runtime::GlobalEvents>().LevelVictory.Subscribe([this] {
      gemsAtWin = Gems();
      Keep();
    });
  }
  bool Won() const { return gemsAtWin >= 0; }

  void Keep() {
    Moment moment{ReadDataFile("preferences.json"), TopPopup(), Gems(), StageDone()};
    if (!moments.empty() && moments.back().store == moment.store &&
        moments.back().popup == moment.popup && moments.back().gems == moment.gems &&
        moments.back().stageDone == moment.stageDone) {
      return;
    }
    moments.push_back(std::move(moment));
  }

  /// The bot plays until the popup is at rest, with a moment after every frame once it has won.
  void PlayUntil(std::string_view popup) {
    Bot(*driver).PlayUntil(
        [&] {
          if (Won()) Keep();
          return AtRest(popup);
        },
        60);
  }

  /// Lets the loot that a win pulls in arrive, keeping a moment after every frame.
  void Linger(float seconds) {
    static_cast<void>(driver->WaitUntil(
        [this] {
          Keep();
          return false;
        },
        seconds));
  }

  /// Taps twice in one frame, as a hurried finger might, and keeps a moment after every frame.
  void TapTwiceFor(std::string_view button, std::string_view popup) {
    const auto& clicked = OnScreen(button).RequireComponent<Engine::Button>().OnClick;
    clicked.Raise();
    clicked.Raise();
    ASSERT_TRUE(driver->WaitUntil(
        [&] {
          Keep();
          return AtRest(popup);
        },
        10));
    Keep();
  }

  /// Covers the screen with a popup that closes again, then closes the screen and opens it again.
  void ShowAgain(const std::string& screen) {
    auto& navigation = Data().Navigation;
    navigation.OpenPopup("CharactersScreen").Forget();
    driver->Until("CharactersScreen", 5);
    navigation.Back().Forget();
    driver->Until(screen, 5);
    navigation.Back().Forget();
    driver->Until("none", 5);
    navigation.OpenPopup(screen).Forget();
    driver->Until(screen, 5);
    Keep();
  }

  /// Boots a new game on what a close at that moment left, twice, and checks what it has.
  void RelaunchFromEach(const std::function<void(const Moment&)>& check) {
    for (const Moment& moment : moments) {
      SCOPED_TRACE(moment.popup + ", " + std::to_string(moment.gems) + " gems");
      driver.reset();
      std::filesystem::remove_all(dataFolder.Path());
      std::filesystem::create_directory(dataFolder.Path());
      std::ofstream(dataFolder.Path() / "preferences.json", std::ios::binary) << moment.store;
      for (int launch = 0; launch < 2; ++launch) {
        Launch();
        check(moment);
      }
    }
  }

  int gemsAtWin = -1;
  std::vector<Moment> moments;
  Engine::Subscription winning;
};

TEST_F(ClosedGameTest, AFinishedSessionKeepsItsStageAndItsGemsThroughACloseAtAnyMoment) {
  UseLevels({LoneGuard});
  StartRun();
  driver->Debug("Coins", "95");
  WatchFromTheWin();
  PlayUntil("SessionFinishScreen");
  const int shown = std::stoi(TextOf("Gems/Amount"));
  EXPECT_GE(shown, 2 + 95 / 10);
  EXPECT_EQ(Gems(), gemsAtWin + shown) << "paid as soon as it is shown";

  ShowAgain("SessionFinishScreen");
  EXPECT_EQ(TextOf("Gems/Amount"), std::to_string(shown));
  EXPECT_EQ(Gems(), gemsAtWin + shown) << "showing it again pays nothing more";

  TapTwiceFor("ContinueButton", "MainScreen");
  const int earned = gemsAtWin + shown;
  EXPECT_EQ(Gems(), earned) << "COLLECT pays nothing more";
  EXPECT_TRUE(StageDone());

  ASSERT_GE(moments.size(), 4);
  EXPECT_EQ(moments.front().gems, gemsAtWin);
  EXPECT_FALSE(moments.front().stageDone);
  RelaunchFromEach([&](const Moment& moment) {
    // The first moment comes before the win has saved anything, and then nothing was shown yet.
    const bool afterTheWin = &moment != &moments.front();
    EXPECT_EQ(Gems(), afterTheWin ? earned : gemsAtWin);
    EXPECT_EQ(StageDone(), afterTheWin);
  });
}

TEST_F(ClosedGameTest, AGemPulledInAfterTheLastWinIsKeptThroughAClose) {
  UseLevels({LoneGuard});
  StartRun();
  PlayerActor().ApplyEffect("GemDropUpgrade");
  WatchFromTheWin();
  PlayUntil("SessionFinishScreen");
  const int paid = std::stoi(TextOf("Gems/Amount"));
  TapTwiceFor("ContinueButton", "MainScreen");
  // The guard's gem was still on its way when the level was won.
  EXPECT_EQ(Gems(), gemsAtWin + paid + 1);

  RelaunchFromEach([&](const Moment& moment) {
    EXPECT_EQ(Gems(), moment.gems);
    EXPECT_EQ(StageDone(), moment.stageDone);
  });
}

TEST_F(ClosedGameTest, TheGemsOfAWonLevelAreKeptThroughACloseOnItsScreen) {
  UseLevels({LoneGuard, LoneGuard});
  StartRun();
  WatchFromTheWin();
  PlayUntil("WinScreen");
  Linger(3);
  const int coins = SessionAmount("Coin");
  EXPECT_EQ(TextOf("Gems/Amount"), "2");
  EXPECT_EQ(Gems(), gemsAtWin + 2);
  ShowAgain("WinScreen");
  EXPECT_EQ(Gems(), gemsAtWin + 2);

  TapTwiceFor("ContinueButton", "none");
  EXPECT_EQ(Gems(), gemsAtWin + 2) << "continuing pays nothing";
  EXPECT_EQ(SessionAmount("Coin"), coins);
  EXPECT_EQ(Session().CurrentLevel, 2);

  RelaunchFromEach([&](const Moment& moment) {
    EXPECT_EQ(Gems(), &moment == &moments.front() ? gemsAtWin : gemsAtWin + 2);
  });
}

TEST_F(ClosedGameTest, TheRewardsOfARetryForAnAdvertisementAreKeptThroughAClose) {
  UseLevels({LoneGuard, LoneGuard});
  StartRun();
  Commands().LoseLevel->Execute();
  driver->Until("LoseScreen", 2);
  const int gems = Gems();
  driver->Tap("RewardedRetryButton");
  ASSERT_TRUE(driver->WaitUntil(
      [&] {
        Keep();
        return Gems() > gems && AtRest("none");
      },
      10));
  EXPECT_EQ(Gems(), gems + 2);

  RelaunchFromEach([&](const Moment& moment) { EXPECT_EQ(Gems(), moment.gems); });
}

}  // namespace
