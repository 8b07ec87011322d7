/*
 * Runs small puppets through the Animator and the TwoBoneConstraint frame by frame and compares
 * where the hand ends up. The fixture writes one controller, whose first layer switches and fades
 * between states while its second adds a sway on top. Expected values follow from 60 frames to the
 * second and a hand that rests at a height of 1.
 */
#include "Engine/Animation/Animator.h"

#include <cmath>

#include "Support/EngineTest.h"

using namespace Engine;

namespace {

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    // High lifts the hand to 5, and Low has no tracks, so there the hand rests. The transition to
    // Flash names no state to come from, and the one from Flash to Low has no condition and is
    // taken once the clip is over.
    WriteAsset("animations/TestPuppet.yaml", R"(
parameters: {Speed: 0, Raised: false, Flash: trigger}
layers:
  - states:
      Low: {}
      High: {tracks: [{path: Hand, property: position.y, keys: [[0, 5]]}]}
      Flash: {tracks: [{path: Hand, property: position.z, keys: [[0, 0], [0.5, 1]]}]}
    transitions:
      - {to: Flash, when: Flash}
      - {from: Flash, to: Low}
      - {from: Low, to: High, when: Raised, fade: 1}
      - {from: High, to: Low, unless: Raised, fade: 1}
  - states:
      Sway:
        by: Speed
        blend:
          - [0, {}]
          - [2, {tracks: [{path: Hand, property: position, relative: true, keys: [[0, [8, 2, 0]]]}]}])");
    animator = Spawn(R"(
name: Puppet
Animator: {controller: TestPuppet, cullRadius: 1}
children: [{name: Hand, at: [0, 1, 0]}])")
                   .RequireComponent<Animator>();
  }

  static Vec3 Hand() { return Object("Hand").GetTransform().LocalPosition(); }

  Ref<Animator> animator;
};

TEST_F(AnimatorTest, ASwitchFadesBetweenStatesAndTurnsBackWithoutAJump) {
  animator->SetBool("Raised", true);
  RunFrames(30);
  // Half of the one-second fade has passed: halfway from 1 to 5 is 3.
  EXPECT_NEAR(Hand().y, 3, 0.01F);
  animator->SetBool("Raised", false);
  RunFrames(15);
  // Turning back starts from the weight reached, 0.5, and 15 frames take off 0.25, which leaves 1
  // + 4 * 0.25 = 2.
  EXPECT_NEAR(Hand().y, 2, 0.01F);
  RunFrames(30);
  EXPECT_EQ(Hand().y, 1);
}

TEST_F(AnimatorTest, ATriggerIsUsedUpAndRestartsItsState) {
  animator->SetTrigger("Flash");
  RunFrames(20);
  EXPECT_FALSE(animator->GetBool("Flash"));
  // The clip lasts 30 frames and 20 have passed. Only a restart puts the hand at 0.5 after 15
  // more; without one the clip would have ended.
  animator->SetTrigger("Flash");
  RunFrames(15);
  EXPECT_NEAR(Hand().z, 0.5F, 0.01F);
  RunFrames(20);
  EXPECT_EQ(animator->CurrentState(), "Low");
  EXPECT_EQ(Hand().z, 0);
}

TEST_F(AnimatorTest, ABlendFollowsItsParameterOnTopOfTheLayerBeneath) {
  animator->Play("High");
  // Keeps High from fading back to Low, so the layer beneath holds the hand at 5.
  animator->SetBool("Raised", true);
  struct Case {
    float speed;
    Vec3 hand;
  };
  // Speed 1 is halfway to the point at 2 and adds half of (8, 2, 0) to the height of 5, giving (4,
  // 6, 0). Values beyond either end are held at that end, and NAN acts like 0.
  for (const Case c : {Case{1, {4, 6, 0}}, {9, {8, 7, 0}}, {-1, {0, 5, 0}}, {NAN, {0, 5, 0}}}) {
    animator->SetFloat("Speed", c.speed);
    RunFrames(1);
    EXPECT_THAT(Hand(), IsNear(c.hand, 1e-4F)) << c.speed;
  }
}

TEST_F(AnimatorTest, NothingIsPosedAtRestOrOutOfViewButTimeGoesOn) {
  RunFrames(2);
  Object("Hand").GetTransform().SetLocalPosition({0, 9, 0});
  RunFrames(2);
  EXPECT_EQ(Hand().y, 9);

  // From here the camera faces away from the puppet. The fade runs out unseen in 90 frames, so the
  // first frame in view shows 5 at once.
  Transform& camera = Spawn("{name: Eye, at: [0, 0, 10], Camera: {}}").GetTransform();
  animator->SetBool("Raised", true);
  RunFrames(90);
  EXPECT_EQ(Hand().y, 9);
  camera.SetPosition({0, 0, -10});
  RunFrames(1);
  EXPECT_EQ(Hand().y, 5);
}

TEST_F(AnimatorTest, UnknownNamesAreErrors) {
  EXPECT_THROW(animator->SetFloat("Sped", 1), MissingError);
  EXPECT_THROW(animator->Play("Sideways"), MissingError);
  // In turn: no states, a transition to an unknown state, an undeclared condition, and two blend
  // points at the same value.
  for (const std::string layer : {"{states: {}}", "{states: {A: {}}, transitions: [{to: B}]}",
                                  "{states: {A: {}}, transitions: [{to: A, when: B}]}",
                                  "{states: {A: {by: P, blend: [[1, {}], [1, {}]]}}}"}) {
    EXPECT_THROW(
        Spawn("{name: X, Animator: {controller: {parameters: {P: 0}, layers: [" + layer + "]}}}"),
        DataError)
        << layer;
  }
}

using TwoBoneConstraintTest = EngineTest;

TEST_F(TwoBoneConstraintTest, TheHandReachesTheTargetOrPointsAtOneTooFar) {
  Spawn(R"(
name: Body
TwoBoneConstraint: {root: Arm, mid: Elbow, tip: Hand, target: Grip, hint: Hip}
children:
  - {name: Arm, children: [{name: Elbow, at: [0, 0, 3], children: [{name: Hand, at: [0, 0, 4]}]}]}
  - {name: Grip, at: [5, 0, 0]}
  - {name: Hip, at: [0, -9, 0]})");
  RunFrames(1);
  EXPECT_THAT(Object("Hand").GetTransform().Position(), IsNear(Vec3(5, 0, 0), 0.01F));
  // Bones of 3 and 4 and a target at 5 form a right angle at the elbow, which lies 9 / 5 = 1.8
  // along the line and 12 / 5 = 2.4 off it, on the side of the hint below.
  EXPECT_THAT(Object("Elbow").GetTransform().Position(), IsNear(Vec3(1.8F, -2.4F, 0), 0.01F));
  Object("Grip").GetTransform().SetPosition({0, 20, 0});
  RunFrames(1);
  // The target is 20 away but the arm reaches only 3 + 4 = 7, so it stretches out straight towards
  // it.
  EXPECT_THAT(Object("Hand").GetTransform().Position(), IsNear(Vec3(0, 7, 0), 0.01F));
}

}  // namespace
