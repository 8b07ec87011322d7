/*
 * Plays whole sessions through the driver's taps, keys and fingers, and checks what lasts from one
 * level, retry, revival or launch to the next. Each test picks its levels first, then starts a run
 * or launches, and reads the results straight from the session and player data. Popup names mark
 * the progress, with "none" standing for play with no popup on top.
 */
#include <utility>

#include "Engine/Core/Time.h"
#include "Runtime/GameUtilities/Functions/Equipment.h"
#include "Support/GameTest.h"

namespace {

using namespace Playtest;
using namespace TestLevels;

class SessionTest : public GameTest {
 protected:
  static int Gems() { return Data().Player.Gems()->Amount(); }
  void AwaitDefeat() { driver->Until("LoseScreen", 30); }
};

TEST_F(SessionTest, AWonLevelPaysAndLeadsToTheNext) {
  UseLevels({LoneGuard, LoneGuard});
  StartRun();
  const int gems = Gems();
  PlayUntil("WinScreen");
  // The coins must have settled by now, because the exact comparison after the tap on continue
  // uses this count.
  driver->Wait(3);
  const int coins = SessionAmount("Coin");
  EXPECT_GE(coins, 10 + 5) << "the level's reward and the guard's bounty";
  EXPECT_EQ(Gems(), gems + 2);

  TapFor("ContinueButton", "none");
  EXPECT_EQ(Session().CurrentLevel, 2);
  EXPECT_EQ(SessionAmount("Coin"), coins);
  EXPECT_EQ(Gems(), gems + 2);
  EXPECT_EQ(Data().Level.Enemies().size(), 1);
}

TEST_F(SessionTest, TheGemsOfAFinishedSessionAreThereAfterARelaunch) {
  UseLevels({LoneGuard});
  StartRun();
  const int gems = Gems();
  PlayUntil("SessionFinishScreen");
  TapFor("ContinueButton", "MainScreen");
  // This is the total after the finish, not the gain, so the relaunch has to give back exactly
  // this number.
  const int earned = Gems();
  EXPECT_GE(earned, gems + 2);

  Launch();
  EXPECT_EQ(Gems(), earned);
  EXPECT_TRUE(Data().Player.StageData.StageStatus.At(1));
}

TEST_F(SessionTest, EachRetryCostsAHeartUntilTheGameIsOver) {
  UseLevels({FiringSquad});
  StartRun();
  // With 3 hearts, the passes expect 2, 1 and 0 after their retries. The defeat that follows finds
  // no heart left, and so ends in the game over screen instead of the lose screen.
  for (int hearts = Session().Hearts; hearts > 0; --hearts) {
    AwaitDefeat();
    TapFor("RetryButton", "none");
    EXPECT_EQ(Session().Hearts, hearts - 1);
    EXPECT_FALSE(PlayerActor().IsDead());
  }

  driver->Until("GameOverScreen", 30);
  TapFor("MainMenuButton", "MainScreen");
  TapFor("PlayButton", "none");
  EXPECT_GT(Session().Hearts, 0);
}

TEST_F(SessionTest, OnlyAnAdvertisementSeenToItsEndRevives) {
  UseLevels({FiringSquad});
  StartRun();
  const int hearts = Session().Hearts;
  AwaitDefeat();
  // Holding on to this actor lets the later checks tell a revival of the same hero from a new one
  // put in its place.
  const Engine::Ref<Actor> fallen = PlayerActor();

  driver->Tap("ReviveButton");
  EXPECT_THROW(driver->Tap("RetryButton"), Failure);
  // Closing after this short wait breaks the advertisement off. The second try taps nothing but
  // the revive button and lets it run out.
  driver->Wait(2);
  driver->Tap("CloseAdButton");
  driver->Wait(3);
  EXPECT_TRUE(fallen->IsDead());

  TapFor("ReviveButton", "none");
  EXPECT_FALSE(fallen->IsDead());
  EXPECT_EQ(Session().PendingHearts, hearts);
  EXPECT_EQ(Engine::Time::Scale(), 1);
  AwaitDefeat();
}

TEST_F(SessionTest, AWeaponBoughtInAShopIsCarriedIntoTheNextLevel) {
  UseLevels({Market, LoneGuard});
  StartRun();
  driver->Debug("Coins", "500");
  const auto& equipment = Service<Runtime::Equipment>();
  Bot(*driver).PlayUntil([&] { return equipment.MainWeaponId() != "None"; }, 30);
  const std::string bought = equipment.MainWeaponId();
  EXPECT_LT(SessionAmount("Coin"), 500);

  PlayUntil("WinScreen");
  TapFor("ContinueButton", "none");
  // Read from the new level's actor rather than from the equipment, so the purchase must have
  // reached the hero's own attributes.
  EXPECT_EQ(GameModel::Attributes::Loadout_Weapon(PlayerActor().Attributes)->Value, bought);
}

TEST_F(SessionTest, EveryHeroSetsOutWithHisOwnGun) {
  UseLevels({LoneGuard});
  for (const auto& [hero, gun] : {std::pair{"Engineer", "Shotgun"}, {"Outlaw", "Minigun"}}) {
    Launch();
    Data().Player.CharacterId = hero;
    TapFor("PlayButton", "none");
    EXPECT_EQ(Service<Runtime::Equipment>().MainWeaponId(), gun);
  }
}

TEST_F(SessionTest, ThePlayerWalksByJoystickAndByKeysButNotBehindTheMainScreen) {
  UseLevels({Market});
  Launch();
  // Gives the distance covered in half a second, not a speed, and moves the game on with every
  // call.
  const auto walk = [this] {
    const Engine::Vec3 before = PositionOf(PlayerActor());
    driver->Wait(0.5F);
    return PositionOf(PlayerActor()) - before;
  };
  driver->SetKey("D", true);
  EXPECT_LT(glm::length(walk()), 0.01F);
  driver->SetKey("D", false);

  TapFor("PlayButton", "none");
  driver->FingerDown(0, {270, 400});
  driver->FingerMove(0, {100, 400});
  const float run = -walk().x;
  EXPECT_GT(run, 1);

  // The finger has to be lifted first, or the joystick would still steer while the keys are
  // tested.
  driver->FingerUp(0);
  driver->SetKey("Right", true);
  driver->SetKey("Left Shift", true);
  // Shift halves the pace: after a run of 3, the walk must cover 1.35 to 1.65.
  EXPECT_NEAR(walk().x, run / 2, 0.15F);
}

}  // namespace
