/*
 * Puts one walking, aiming dummy under test by writing its input record, running frames and
 * reading back its speed, angles and the cues by which others see and hear it. Movement-Speed and
 * Aiming-Speed are set so that the expected numbers are easy to work out. Later tests kill the
 * dummy, strip its effects, or tie its input to the player's and release it again.
 */
#include "Runtime/Behaviours/Body/Aiming.h"
#include "Runtime/Behaviours/Body/Movement.h"
#include "Runtime/Perception/VisualCue.h"
#include "Support/GameplayTest.h"

namespace Runtime::Behaviours {
namespace {

using namespace Engine;
using namespace GameModel::Attributes;
using GameModel::InputModel;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class BodyTest : public GameplayTest {
 protected:
  void Walk(Vec2 input) { walker.Input->Input2D(InputModel::Movement2D).SetValue(input); }
  void Aim(Vec3 input) { walker.Input->Input3D(InputModel::Aim3D).SetValue(input); }

  // It turns 10 degrees a frame.
  Actor& walker = SpawnDummy({}, {{"ActorInfo-Abilities", "[ActorInfo|Durability|Movement|Aiming]"},
                                  {"Movement-Speed", "4"},
                                  {"Movement-Loudness", "0.6"},
                                  {"Aiming-Speed", "600"}});
  // These references are all taken from walker, so it must stay declared above them: members are
  // initialized in order of declaration.
  Ref<Movement> movement = walker.GetEffect<Movement>();
  Ref<Aiming> aiming = walker.GetEffect<Aiming>();
  Ref<VisualCue> sight = walker.Object().GetComponent<VisualCue>();
  Ref<SoundCue> noise = walker.Object().GetComponent<SoundCue>();
};

TEST_F(BodyTest, TheFasterItGoesTheEasierItIsToSeeAndHear) {
  EXPECT_EQ(sight->Data.Affiliation, "Enemy") << "even before its first frame";
  EXPECT_EQ(sight->Data.ThreatLevel, 1);
  EXPECT_EQ(sight->Transform, walker.Representation);
  EXPECT_EQ(noise->Id(), walker.Id());

  struct Case {
    Vec2 input;
    float speed, heading, visibility, volume;
  };
  // Half input gives half of each: speed 4 * 0.5 = 2, visibility 1 + 0.5 * 0.5 = 1.25, volume 0.6
  // * 0.5 = 0.3. Headings run clockwise from +z, and at rest the last one is kept.
  for (const Case c : {Case{{1, 0}, 4, 90, 1.5F, 0.6F},
                       {{0, -0.5F}, 2, 180, 1.25F, 0.3F},
                       {{0, 0}, 0, 180, 1, 0}}) {
    SCOPED_TRACE(c.speed);
    Walk(c.input);
    RunFrames(2);
    EXPECT_FLOAT_EQ(movement->CurrentSpeed, c.speed);
    EXPECT_NEAR(movement->MoveAngle, c.heading, 0.01F);
    EXPECT_FLOAT_EQ(sight->Data.Visibility, c.visibility);
    EXPECT_FLOAT_EQ(noise->Data.Volume, c.volume);
  }

  // With a top speed of 0 there is no share of it to work out, so the case needs an answer of its
  // own: full volume.
  Movement_Speed(walker.Attributes)->SetBaseValue(0);
  RunFrames();
  EXPECT_FLOAT_EQ(noise->Data.Volume, 0.6F) << "what cannot move is at full effort";
}

TEST_F(BodyTest, ItTurnsTheShorterWayTowardItsAimOrElseTheWayItWalks) {
  struct Case {
    float from;
    Vec3 aim;
    Vec2 walk;
    float to;
  };
  // Aim wins over walking and its height is ignored; an aim straight up has no heading, so the
  // walk counts. From 355 only 5 degrees are left, so the turn stops at the target. From 175
  // toward 225 the angle goes to 185 without wrapping.
  for (const Case c : {Case{0, {1, 5, 0}, {-1, 0}, 10},
                       {0, {0, 0, -1}, {}, 10},
                       {355, {0, 0, 1}, {}, 0},
                       {175, {-1, 0, -1}, {}, 185},
                       {0, {0, 1, 0}, {-1, 0}, -10},
                       {40, {}, {}, 40}}) {
    SCOPED_TRACE(fmt::format("from {} to {}", c.from, c.to));
    aiming->AimAngle = c.from;
    Aim(c.aim);
    Walk(c.walk);
    RunFrames();
    EXPECT_NEAR(aiming->AimAngle, c.to, 0.01F);
  }
}

TEST_F(BodyTest, TheDeadNeitherWalkNorTurnAndCuesLeaveWithTheirEffects) {
  Walk({1, 0});
  RunFrames();
  // The walking input stays set, so a body that still obeyed it would have turned beyond the 10
  // degrees of its one living frame.
  Hit(walker, 100);
  RunFrames(3);
  EXPECT_EQ(movement->CurrentSpeed, 0);
  EXPECT_NEAR(aiming->AimAngle, 10, 0.01F);

  walker.RemoveAllEffects();
  RunFrames();
  EXPECT_FALSE(sight);
  EXPECT_FALSE(noise);
}

TEST_F(BodyTest, ItFollowsThePlayersInputOnlyWhileUnderTheirControl) {
  auto& stick = gameData.PlayerInput.Input2D(InputModel::Movement2D);
  walker.ApplyEffect("PlayerControl");
  stick.SetValue({0, 1});
  // Once control is gone the actor keeps the last value it received, and the later push of the
  // stick does not reach it.
  walker.RemoveEffect("PlayerControl");
  stick.SetValue({1, 0});
  EXPECT_EQ(walker.Input->Input2D(InputModel::Movement2D).Value(), Vec2(0, 1));

  walker.ApplyEffect("PlayerControl");
  // This handle outlives Init, so the stick must lose its subscriber without waiting for the
  // handle to go out of scope.
  const auto oldRecord = walker.Input;
  walker.Init("Walker", "Dummy", MakeSheet({}));
  EXPECT_FALSE(stick.InputChanged.HasSubscribers()) << "a record that is gone follows nothing";
}

TEST_F(BodyTest, AMissingAttributeIsAnErrorThatNamesItAndTheActor) {
  const auto spawn = [this] { SpawnDummy({}, {{"ActorInfo-Abilities", "[Movement]"}}); };
  EXPECT_THAT(
      spawn, ThrowsMessage<MissingError>(AllOf(HasSubstr("Movement-Speed"), HasSubstr("Dummy 2"))));
  // The failed spawn must leave a scene whose frames still run.
  RunFrames(2);
}

}  // namespace
}  // namespace Runtime::Behaviours
