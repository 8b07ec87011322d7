/*
 * Runs the simulation on bodies, joints and ragdolls and compares where they end up, how fast they
 * move and which contacts they report. The fixture provides a floor with its top at y = 0, Body
 * spawns an object from text and hands back its body, and Run or RunFrames lets time pass.
 * Contacts are observed through a ContactDiary, added to an object before time runs, which writes
 * each callback down as text so that a test can compare names and order. Tests that loop over
 * cases switch used objects off where they would get in the way of the next.
 */
#include "Engine/Physics/RigidBody.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/CharacterJoint.h"
#include "Engine/Physics/ContactListener.h"
#include "Engine/Physics/Physics.h"
#include "Support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Stays are counted and not listed, because their number depends on how many physics steps fit
// into the time that was run.
class ContactDiary final : public Component, public ContactListener {
 public:
  std::vector<std::string> Entries;
  int Stays = 0;
  bool Throws = false;

 private:
  void OnTriggerEnter(Collider& other) override {
    Entries.push_back("enter " + other.Name());
    // Thrown after the entry is written, so a test can tell that the callback ran even though it
    // failed.
    if (Throws) throw std::runtime_error("broken listener");
  }
  void OnTriggerStay(Collider&) override { ++Stays; }
  void OnTriggerExit(Collider& other) override { Entries.push_back("exit " + other.Name()); }
  void OnCollisionEnter(Collider& other) override { Entries.push_back("hit " + other.Name()); }
};

class RigidBodyTest : public EngineTest {
 protected:
  RigidBodyTest() {
    Spawn("{name: Floor, layer: Map, at: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}}");
  }

  static RigidBody& Body(std::string_view yaml) {
    return Spawn(yaml).RequireComponent<RigidBody>();
  }
};

TEST_F(RigidBodyTest, ABallLandsOnceRestsAndFallsAgainWhenTheFloorGoes) {
  auto& ball = Body("{name: Ball, at: [0, 2, 0], RigidBody: {}, SphereCollider: {radius: 0.2}}");
  const auto& diary = ball.Object().AddComponent<ContactDiary>();
  const auto& floorDiary = Object("Floor").AddComponent<ContactDiary>();
  Run(5);
  EXPECT_THAT(ball.Position(), IsNear(Vec3(0, 0.2F, 0), 0.02F));
  EXPECT_THAT(diary.Entries, ElementsAre("hit Floor"));
  EXPECT_THAT(floorDiary.Entries, ElementsAre("hit Ball"));

  // Three metres a second for 0.2 seconds lifts the ball by 0.6, of which ordinary gravity takes
  // about 0.2 back, so it is near 0.6 and above the limit.
  ball.SetVelocity({0, 3, 0});
  Run(0.2F);
  EXPECT_GT(ball.Position().y, 0.5F);
  Run(5);
  // The ball has lain still for seconds by now. Losing its support must set it moving again,
  // though nothing touches it.
  Object("Floor").Destroy();
  Run(1);
  EXPECT_LT(ball.Position().y, -3);
}

TEST_F(RigidBodyTest, ABulletIsShownMovingEvenlyAndCanBeTeleportedAndReused) {
  auto& bullet = Body("{at: [0, 1, 0], RigidBody: {useGravity: false}}");
  bullet.SetVelocity({0, 0, 30});
  // The measurement starts after four frames. From then on each frame must show the same 0.5,
  // which is 30 metres a second over a sixtieth, even though physics advances in steps of another
  // length.
  RunFrames(4);
  for (int frame = 0; frame < 12; ++frame) {
    const Vec3 before = bullet.Position();
    RunFrames();
    EXPECT_THAT(bullet.Position(), IsNear(before + Vec3(0, 0, 0.5F), 1e-3F));
  }

  // A teleport keeps the velocity: one second later the bullet is 30 further along z. The
  // tolerance is a little more than one frame's travel.
  bullet.GetTransform().SetPosition({5, 1, 0});
  Run(1);
  EXPECT_THAT(bullet.Position(), IsNear(Vec3(5, 1, 30), 0.7F));

  // The floor has a collider but no body, so the count drops to zero. Switched on again, the
  // bullet must have lost its old velocity, or it would leave the place it is put in.
  bullet.Object().SetActive(false);
  EXPECT_EQ(Physics::BodyCount(), 0U);
  bullet.Object().SetActive(true);
  bullet.GetTransform().SetPosition({1, 2, 3});
  Run(0.2F);
  EXPECT_THAT(bullet.Position(), IsNear(Vec3(1, 2, 3), 1e-4F));
}

TEST_F(RigidBodyTest, ForcesActByTheirModeAndNotAlongFrozenAxes) {
  struct Case {
    ForceMode mode;
    float speed;
  };
  // With mass 2, a force of 10 acts for one step of 0.02 seconds: 10 / 2 * 0.02 = 0.1. An
  // acceleration ignores the mass and gives 0.2, an impulse gives 10 / 2 = 5, and a velocity
  // change gives 10. The frozen y axis drops the upward half of the push, and gravity too.
  for (const Case c : {Case{ForceMode::Force, 0.1F},
                       {ForceMode::Acceleration, 0.2F},
                       {ForceMode::Impulse, 5},
                       {ForceMode::VelocityChange, 10}}) {
    auto& body = Body("{RigidBody: {mass: 2, freezePosition: [0, 1, 0]}}");
    body.AddForce({10, 10, 0}, c.mode);
    Run(0.1F);
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(c.speed, 0, 0), 1e-4F));
  }
  auto& blown = Body("{at: [0, 0, 3], RigidBody: {}}");
  // At 3 out of a radius of 4, a quarter of the 20 is left, which is 5. The push comes from 4
  // below the centre, so it points along (0, 4, 3) / 5 and yields (0, 4, 3) for a mass of 1. An
  // impulse shows in the velocity at once, without a step.
  blown.AddExplosionForce(20, Vec3(0), 4, 4, ForceMode::Impulse);
  EXPECT_THAT(blown.Velocity(), IsNear(Vec3(0, 4, 3), 1e-4F));
}

TEST_F(RigidBodyTest, AFastBodyBouncesOffWhatItsLayerCollidesWith) {
  // The wall is 0.05 thick, and a ball at 40 metres a second covers 0.8 in a step of 0.02. Without
  // continuous detection it could be in front of the wall in one step and behind it in the next.
  Spawn("{layer: Map, at: [0, 1, 5.1], BoxCollider: {size: [30, 2, 0.05]}}");
  Spawn("{name: Guard, layer: Actors, at: [0, 1, 2], CharacterController: {}}");
  const auto firstHit = [&](std::string_view layer) {
    auto& body = Body(fmt::format(
        "{{layer: {}, at: [0, 1, 0], SphereCollider: {{radius: 0.1}}, RigidBody: {{useGravity: "
        "false, bounciness: 0.5, collisionDetection: Continuous}}}}",
        layer));
    const auto& diary = body.Object().AddComponent<ContactDiary>();
    body.SetVelocity({0, 0, 40});
    Run(0.3F);
    EXPECT_LT(body.Velocity().z, -1);
    // Takes the ball out of the path of the next one.
    body.Object().SetActive(false);
    // Uses at(), so a ball that touched nothing throws here instead of reading past the end.
    return diary.Entries.at(0);
  };
  EXPECT_EQ(firstHit("Projectiles"), "hit Guard");
  EXPECT_NE(firstHit("Collectables"), "hit Guard");
  Physics::IgnoreLayerCollision(*Layers::Find("Actors"), *Layers::Find("Projectiles"));
  EXPECT_NE(firstHit("Projectiles"), "hit Guard");
}

TEST_F(RigidBodyTest, ABodyOfSeveralCollidersHearsTheirContacts) {
  // The tilt of 20 degrees lowers the left end, so that it lands first. The body's object has no
  // collider of its own: its diary hears the contacts of its children, while the floor is told
  // which child it was.
  auto& dumbbell = Body(R"({at: [0, 2, 0], rotation: [0, 0, 20], RigidBody: {}, children: [
      {name: Left, at: [-1, 0, 0], BoxCollider: {size: 0.4}},
      {name: Right, at: [1, 0, 0], BoxCollider: {size: 0.4}}]})");
  const auto& diary = dumbbell.Object().AddComponent<ContactDiary>();
  const auto& floorDiary = Object("Floor").AddComponent<ContactDiary>();
  Run(3);
  EXPECT_NEAR(dumbbell.Position().y, 0.2, 0.02);
  EXPECT_EQ(diary.Entries.at(0), "hit Floor");
  EXPECT_EQ(floorDiary.Entries.at(0), "hit Left");
  EXPECT_THAT(floorDiary.Entries, testing::Contains("hit Right"));
}

TEST_F(RigidBodyTest, ACharacterEntersStaysInAndLeavesATrigger) {
  auto& bush =
      Spawn(
          "{name: Bush, layer: Pickups, at: [0, 0, 3], SphereCollider: {radius: 1, trigger: true}}")
          .AddComponent<ContactDiary>();
  // The Barrier is a trigger that moves with the hero and overlaps the bush from the first stop
  // on. It must never appear in the diary, as two triggers do not report each other.
  auto& hero = Spawn(R"({name: Hero, layer: Actors, CharacterController: {center: [0, 1, 0]},
      children: [{name: Barrier, layer: Actors, SphereCollider: {radius: 2, trigger: true}}]})")
                   .RequireComponent<CharacterController>();
  const auto moveTo = [&](Vec3 place) {
    hero.Move(place - hero.GetTransform().Position());
    Run(0.1F);
  };

  // The hero is 1.2 from the bush along both axes, but 1.7 away in a straight line.
  moveTo({1.2F, 0, 1.8F});
  EXPECT_THAT(bush.Entries, IsEmpty()) << "only their bounds overlap";
  moveTo({0, 0, 3});
  // A tenth of a second holds about five steps, and the first of them is the entry and not a stay.
  EXPECT_NEAR(bush.Stays, 4, 1);
  moveTo({0, 0, 6});
  EXPECT_THAT(bush.Entries, ElementsAre("enter Hero", "exit Hero"));

  bush.Entries.clear();
  bush.Throws = true;
  moveTo({0, 0, 3});
  // The error is reported once and does not stop the simulation, which still knows that the hero
  // is inside.
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("broken listener")));
  // Switching the collider off inside the trigger must count as leaving it.
  hero.SetEnabled(false);
  Run(0.1F);
  EXPECT_THAT(bush.Entries, ElementsAre("enter Hero", "exit Hero"));
}

TEST_F(RigidBodyTest, AJointHoldsALimbWithinItsLopsidedLimits) {
  // Gravity turns a limb that points forward the positive way about the right axis.
  for (const float side : {1.F, -1.F}) {
    // The capsule's weight lies half a metre in front of the joint or behind it. In front, the
    // limb sinks to the upper limit of 50 degrees; behind, the same gravity turns it the other
    // way, until -15 stops it.
    SceneObject& hip =
        Spawn(fmt::format(R"({{at: [0, 3, 0], RigidBody: {{kinematic: true}}, children: [
        {{name: Leg, RigidBody: {{angularDrag: 3}}, CharacterJoint: {{lowTwistLimit: -15, highTwistLimit: 50}},
          CapsuleCollider: {{radius: 0.1, height: 1, direction: Z, center: [0, 0, {}]}}}}]}})",
                          side / 2));
    const Transform& leg = hip.Find("Leg")->GetTransform();
    Run(2);
    EXPECT_NEAR(SignedAngle(Axis::Forward, leg.Forward(), Axis::Right), side > 0 ? 50 : -15, 2);

    // The hip is kinematic and jumps 4 to the side; the leg has three seconds to swing back into
    // place under the joint.
    hip.GetTransform().SetPosition({4, 3, 0});
    Run(3);
    EXPECT_THAT(leg.Position(), IsNear(Vec3(4, 3, 0), 0.02F));
    hip.SetActive(false);
  }
}

TEST_F(RigidBodyTest, ProjectionMendsATornJointInOneStep) {
  Spawn(R"({at: [0, 3, 0], RigidBody: {kinematic: true}, children: [{name: Leg, RigidBody: {},
            SphereCollider: {}, CharacterJoint: {enableProjection: true, projectionAngle: 5}}]})");
  Transform& leg = Object("Leg").GetTransform();
  // Tears the leg 5 away from its joint and turns it far round. After three frames it must be back
  // in place, but may still be turned by about half of that.
  leg.SetPose({5, 3, 0}, AngleAxis(150, Axis::Right));
  RunFrames(3);
  EXPECT_THAT(leg.Position(), IsNear(Vec3(0, 3, 0), 0.1F));
  EXPECT_LT(Angle(Axis::Forward, leg.Forward()), 76);
}

TEST_F(RigidBodyTest, ARagdollFallsInOnePieceAndFreezesWhereItLies) {
  constexpr std::string_view Limb =
      "layer: Ragdoll, RigidBody: {kinematic: true, mass: 5}, "
      "CapsuleCollider: {radius: 0.1, height: 0.5, center: [0, -0.25, 0]}";
  // The same text for a limb is pasted in three times. Each hangs 0.5 below its parent, so the
  // lowest capsule ends just at the floor.
  SceneObject& torso = Spawn(fmt::format(R"({{at: [0, 1.5, 0], {0}, children: [
      {{name: Thigh, at: [0, -0.5, 0], {0}, CharacterJoint: {{}}, children: [
        {{name: Shin, at: [0, -0.5, 0], {0}, CharacterJoint: {{}}}}]}}]}})",
                                         Limb));
  const auto limbs = torso.GetComponentsInChildren<RigidBody>();
  Run(0.2F);
  // Kinematic bodies are not counted, so a ragdoll that is still animated costs no simulated body.
  EXPECT_EQ(Physics::BodyCount(), 0U);

  for (const auto& limb : limbs) limb->SetKinematic(false);
  // The column stands upright; a push makes it topple.
  limbs[0]->SetVelocity({0, 0, -1});
  Run(3);
  for (const auto& limb : limbs) limb->SetKinematic(true);
  const Vec3 lying = limbs[0]->Position();
  Run(0.2F);

  // Compared exactly: once kinematic again, the limb may not drift at all.
  EXPECT_EQ(limbs[0]->Position(), lying);
  for (const auto& limb : limbs) EXPECT_NEAR(limb->Position().y, 0.15, 0.2);
  for (const char* name : {"Thigh", "Shin"}) {
    // The local offset is the length of the joint, so it shows that the pieces did not come apart
    // in the fall.
    EXPECT_THAT(Object(name).GetTransform().LocalPosition(), IsNear(Vec3(0, -0.5F, 0), 0.03F));
  }
}

}  // namespace
