/*
 * Drives tutorial sequences through touches on the screen, and checks which step is current, what
 * is shown and where touches get through. A test writes its steps as YAML, and StartSequence
 * builds them, starts the first and counts each time the sequence finishes. While a step waits for
 * a tap, touches outside its target's zone must not reach the input panel. The last test goes
 * through the ways in which a step ends without the player's tap.
 */
#include "Engine/Canvas/EventSystem.h"
#include "Runtime/Tutorial/TutorialManager.h"
#include "Runtime/Tutorial/TutorialSequence.h"
#include "Support/HudTest.h"

using namespace Engine;
using namespace Runtime::Tutorial;

namespace {

class TutorialStepsTest : public HudTest {
 protected:
  TutorialStepsTest() {
    // Its zone reaches from (220, 430) to (320, 530) on the screen.
    Spawn("{name: Spot, RectTransform: {}, InjectComponent: {}, TutorialTarget: {tapZone: 200}}",
          &Object("Canvas"));
  }

  // The steps are list items placed under the children key, so they must begin at the first
  // column. Subscribing comes before StartStep, so that a sequence that finishes at once is
  // counted too.
  void StartSequence(std::string_view steps) {
    sequence = Spawn("TutorialSequence: {}\nchildren:\n" + std::string(steps))
                   .GetComponent<TutorialSequence>();
    counting = sequence->Finished.Subscribe([this] { ++finishes; });
    sequence->StartStep();
    RunFrames();
  }
  std::string Step() const {
    return sequence->CurrentStep ? sequence->CurrentStep->StepId() : "none";
  }
  // A pixel is open when the first thing hit there is the game's input panel, and not something
  // the tutorial has laid over it.
  static bool IsOpen(Vec2 pixel) {
    return GraphicRaycaster::Raycast(pixel) == &Object("InputPanel");
  }

  Ref<TutorialSequence> sequence;
  int finishes = 0;
  Subscription counting;
};

}  // namespace

TEST_F(TutorialStepsTest, EachPressInsideTheZoneAdvancesOneStepAndAllElseIsBlocked) {
  StartSequence(R"(
- {name: First, InjectComponent: {}, TapTutorialTarget: {tutorialTargetId: Spot, stepText: Here}}
- name: Nested
  TutorialSequence: {}
  children: [{name: Second, InjectComponent: {}, TapTutorialTarget: {tutorialTargetId: Spot}}])");
  EXPECT_EQ(TextOf("Bubble/Text"), "Here");
  EXPECT_TRUE(IsOpen({270, 480}));
  // One pixel beyond each of the four edges.
  for (const Vec2 outside : {Vec2(219, 480), Vec2(321, 480), Vec2(270, 429), Vec2(270, 531)}) {
    EXPECT_FALSE(IsOpen(outside));
    Tap(outside);
  }
  EXPECT_EQ(Step(), "First");

  // The very corner still belongs to the zone. Holding the finger for ten frames must advance one
  // step, not one per frame.
  Press({320, 530});
  RunFrames(10);
  // The outer sequence reports its own child, so the name here is Nested and not Second.
  EXPECT_EQ(Step(), "Nested");
  EXPECT_FALSE(IsShown("Bubble"));
  Lift();
  // One step is left but two taps follow, and the finish must still be counted once.
  Tap({270, 480});
  Tap({270, 480});
  EXPECT_EQ(finishes, 1);
  EXPECT_TRUE(IsOpen({100, 480}));
}

TEST_F(TutorialStepsTest, WaitingForRestBlocksEverythingUntilTheJoystickIsLetGo) {
  StartLevel();
  // The joystick is already held when the sequence starts; otherwise there would be nothing to
  // wait for.
  Press({270, 300});
  Drag({270, 330});
  StartSequence("- {name: Rest, InjectComponent: {}, WaitForFinishInput: {}}");
  Run(1);
  EXPECT_FALSE(IsOpen({270, 480}) || IsOpen({100, 300}) || IsShown("Tutorial/Pointer"));
  EXPECT_EQ(finishes, 0);
  Lift();
  EXPECT_EQ(finishes, 1);
  EXPECT_TRUE(IsOpen({270, 480}));
}

TEST_F(TutorialStepsTest, NoStepCanHoldThePlayer) {
  Actor& hero = StartLevel();
  Spawn("{name: Far, at: [90, 0, 0], InjectComponent: {}, TutorialTarget: {tapZone: 200}}");
  StartSequence(R"(
- {name: Unknown, InjectComponent: {}, TapTutorialTarget: {tutorialTargetId: Nothing}}
- {name: OffScreen, InjectComponent: {}, TapTutorialTarget: {tutorialTargetId: Far}}
- {name: Ignored, InjectComponent: {}, TapTutorialTarget: {tutorialTargetId: Spot, patience: 2}}
- {name: UnderFire, InjectComponent: {}, TapTutorialTarget: {tutorialTargetId: Spot}}
- {name: Unloaded, InjectComponent: {}, TapTutorialTarget: {tutorialTargetId: Spot, stepText: Here}})");
  // The first two steps have no target that can be tapped, so they must pass by themselves within
  // these few frames.
  RunFrames(2);
  EXPECT_EQ(Step(), "Ignored");
  EXPECT_THAT(warnings, testing::Contains("Tutorial Target 'Nothing' not found!"));
  // Just over the patience of 2 seconds.
  Run(2.1F);
  EXPECT_EQ(Step(), "UnderFire");
  // Damage to the hero ends the step, so that he can defend himself.
  Hit(hero, 1);
  RunFrames(2);
  EXPECT_EQ(Step(), "Unloaded");
  // The sequence goes away in the middle of a step, and must take its bubble and its block on
  // touches with it.
  sequence->Object().Destroy();
  RunFrames(2);
  EXPECT_TRUE(IsOpen({100, 480}));
  EXPECT_FALSE(IsShown("Bubble"));
}
