/*
 * Plays the first level through the driver and checks which lesson is current, when it gives way
 * to the next and what it does to the level's clock. The current step is read afresh from the
 * TutorialManager service, and waiting for a step means polling that reading while the driver runs
 * the game.
 */
#include "Engine/Core/Time.h"
#include "Engine/Rendering/Camera.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"
#include "Runtime/Tutorial/TutorialManager.h"
#include "Runtime/Tutorial/TutorialSequence.h"
#include "Support/GameTest.h"

namespace {

using namespace Engine;
using namespace Playtest;
using Runtime::Tutorial::TutorialManager;

/// These play the shipped first level, which carries the lessons.
class TutorialTest : public GameTest {
 protected:
  // The answer is "none" both for a level without a tutorial and for a tutorial without a current
  // step, so finished lessons and absent ones look alike.
  static std::string Step() {
    const auto sequence = Service<TutorialManager>().LevelTutorial;
    return sequence && sequence->CurrentStep ? sequence->CurrentStep->StepId() : "none";
  }
  bool Reaches(std::string_view step, float seconds) {
    return driver->WaitUntil([&] { return Step() == step; }, seconds);
  }
};

TEST_F(TutorialTest, ANewPlayerIsTaughtTheConesMovingAndATool) {
  Launch();
  driver->Wait(1);
  EXPECT_EQ(Step(), "none");
  TapFor("PlayButton", "none");
  EXPECT_EQ(Step(), "Cones");

  // A step that takes the player's touches holds the level while it waits.
  const float heldAt = Time::Now();
  driver->Wait(0.5F);
  EXPECT_EQ(Time::Now(), heldAt);
  EXPECT_THROW(driver->Tap("Tool1"), Failure);
  const Vec3 guard = PositionOf(*Data().Level.Enemies().at(0));
  driver->TapAt(Service<Camera>().WorldToScreenPoint(guard));
  ASSERT_EQ(Step(), "Move");
  EXPECT_EQ(Time::Scale(), 1) << "walking is taught in a running level";

  // In slow motion, which the lesson on tools holds and then gives back.
  PlayerActor().ApplyEffect("LightningReflexes", Data().Configs.Attributes.At("SlowMoItem"));
  // The finger stays down 80 units from where it landed, so the hero keeps walking until FingerUp
  // brings him to rest.
  driver->FingerDown(0, {270, 200});
  driver->FingerMove(0, {270, 280});
  ASSERT_TRUE(Reaches("ComeToRest", 2));
  driver->FingerUp(0);
  ASSERT_TRUE(Reaches("Tool", 0.2F));

  driver->Wait(0.1F);
  EXPECT_EQ(Time::Scale(), 0);
  driver->Tap("Tool1");
  EXPECT_EQ(Step(), "none");
  // The scale goes back to the 0.25 of the slow motion that was running before the lesson, not to
  // 1.
  EXPECT_EQ(Time::Scale(), 0.25F);
  EXPECT_EQ(PlayerActor().GetEffect<Runtime::Behaviours::Loadout>()->ActiveToolId, "FragGrenade");
  driver->Tap("Tool1");
  PlayUntil("WinScreen", 120);
}

TEST_F(TutorialTest, ItMakesWayForAPopupAndEndsByItself) {
  Launch();
  TapFor("ArmoryButton", "WeaponsScreen");
  // Thirty seconds outlast the 22 in which the lessons end by themselves below, so their time must
  // not run behind the popup.
  driver->Wait(30);
  EXPECT_EQ(Step(), "none");
  TapFor("ReadyButton", "none");
  EXPECT_TRUE(Reaches("Cones", 0.1F));
  EXPECT_TRUE(Reaches("none", 22));
  EXPECT_EQ(Time::Scale(), 1) << "a step that gives up lets the level go";
  EXPECT_NO_THROW(driver->Tap("Tool1"));
  EXPECT_FALSE(Reaches("Cones", 2));
}

TEST_F(TutorialTest, ItIsRepeatedOnlyUntilThePlayerHasPassedTheFirstLevel) {
  StartRun();
  ASSERT_TRUE(Reaches("Move", 8));
  driver->RunFrame();
  driver->Tap("SettingsButton");
  TapFor("HomeButton", "MainScreen");
  EXPECT_EQ(Step(), "none");
  TapFor("PlayButton", "none");
  EXPECT_EQ(Step(), "Cones");

  PlayUntil("WinScreen", 120);
  TapFor("ContinueButton", "none");
  StartRun();
  EXPECT_FALSE(Reaches("Cones", 2));
}

}  // namespace
