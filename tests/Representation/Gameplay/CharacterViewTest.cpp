/*
 * Checks what a character shows against what its sheet, input and aim say: the twist of the legs,
 * the walk parameters, skin, weapon, fading and attack circle. The tests write to attributes,
 * effects or input, run frames so that the view can follow, and then read the animator, the scene
 * objects or the renderers. The later tests spawn the shipped characters and check muzzles,
 * barriers and the turret's wreck.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Drawables/LineRenderer.h"
#include "Engine/Rendering/Drawables/MeshRenderer.h"
#include "Runtime/Behaviours/Body/Aiming.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"
#include "Support/GameplayTest.h"

using namespace Engine;
using namespace GameModel::Attributes;
using Runtime::Behaviours::Aiming;
using Runtime::Behaviours::Loadout;
using testing::ElementsAre;

namespace {

// The hero loses his AI and control effects at the start, so that the aim and input set by a test
// stay as they are while frames run.
class CharacterViewTest : public GameplayTest {
 protected:
  CharacterViewTest() {
    LoadArena();
    hero = SpawnPlayer();
    hero->RemoveEffect("PlayerAI");
    hero->RemoveEffect("PlayerControl");
    RunFrames(2);
  }

  /// Holds the aim at a heading, whichever way the hero walks.
  void Face(float heading) {
    Aiming_Speed(hero->Attributes)->SetBaseValue(0);
    hero->GetEffect<Aiming>()->AimAngle = heading;
  }
  // The input holds until it is set again, so one call keeps the hero walking through all the
  // frames that follow.
  void Walk(Vec2 input) { hero->Input->Input2D(GameModel::InputModel::Movement2D).SetValue(input); }
  static float Parameter(std::string_view name) { return Get<Animator>("Rig").GetFloat(name); }

  // Looks at direct children and keeps their order, which matters because ElementsAre compares in
  // order.
  static std::vector<std::string> ShownBelow(std::string_view path) {
    std::vector<std::string> names;
    for (const auto& child : Object(path).Children()) {
      if (child->ActiveInHierarchy()) names.push_back(child->Name());
    }
    return names;
  }

  Ref<Actor> hero;
};

TEST_F(CharacterViewTest, LegsLagBehindTheAimWhileTheTorsoFacesIt) {
  // The shipped legs lag by 25 degrees, and turn 12 in a frame.
  Face(20);
  RunFrames(5);
  EXPECT_NEAR(Parameter("TorsoRotation"), -20, 0.01F);
  Face(90);
  // The legs still point to 0 after the first aim, as 20 is within the lag of 25. Turning the aim
  // to 90 makes the twist -90, and each frame takes 12 off it: -78, -66 and so on to -30. A full
  // step more would give -18, so the last one stops at -25.
  for (const float twist : {-78.F, -66.F, -54.F, -42.F, -30.F, -25.F, -25.F}) {
    RunFrames(1);
    EXPECT_NEAR(Parameter("TorsoRotation"), twist, 0.01F);
    // The gun is checked in each frame because it must face the new aim at once, while the legs
    // are still catching up.
    EXPECT_THAT(Object("Gun").GetTransform().Forward(), IsNear(Axis::Right, 0.01F));
  }
  EXPECT_NEAR(Angle(Object("Hips").GetTransform().Forward(), Axis::Right), 25, 0.1F);
}

TEST_F(CharacterViewTest, TheWalkIsToldItsDirectionFromTheLegsAndItsShareOfTheBaseSpeed) {
  struct Case {
    Vec2 input;
    float bonus, angle, speed;
  };
  Face(0);
  // With the aim at 0, walking backwards gives 180, right 90 and left 270. The speed is the length
  // of the push times one plus the bonus, so a full push with a bonus of 0.5 gives 1.5.
  for (const Case c :
       {Case{{0, -1}, 0, 180, 1}, {{0.5F, 0}, 0, 90, 0.5F}, {{-1, 0}, 0.5F, 270, 1.5F}}) {
    Movement_Speed(hero->Attributes)->SetMultiplier("Test", c.bonus);
    const Vec3 start = hero->GetTransform().Position();
    Walk(c.input);
    RunFrames(60);
    EXPECT_NEAR(Parameter("MoveAngle"), c.angle, 0.01F);
    EXPECT_NEAR(Parameter("MoveSpeed"), c.speed, 0.01F);
    // Sixty frames are one second, so the distance equals the speed. Value already contains the
    // bonus, and the input scales it down for a half push.
    const Vec3 stride = Vec3(c.input.x, 0, c.input.y) * Movement_Speed(hero->Attributes)->Value();
    EXPECT_THAT(hero->GetTransform().Position() - start, IsNear(stride, 0.1F));
  }
}

TEST_F(CharacterViewTest, AParkedCharacterTurnsButDoesNotMove) {
  Get<CharacterController>("Player").SetEnabled(false);
  const Vec3 start = hero->GetTransform().Position();
  Walk({1, 0});
  Run(1);
  EXPECT_EQ(hero->GetTransform().Position(), start);
  EXPECT_THAT(hero->GetTransform().Forward(), IsNear(Axis::Right, 0.001F));
}

TEST_F(CharacterViewTest, TheSkinAndTheWeaponInHandFollowTheSheet) {
  const auto wear = [&](const char* skin) {
    ActorInfo_Skin(hero->Attributes)->Value = skin;
    RunFrames(1);
  };
  EXPECT_THAT(ShownBelow("Body"), ElementsAre("Rig", "Commando"));
  EXPECT_THAT(ShownBelow("Gun"), ElementsAre("Pistol"));

  Loadout_Weapons(hero->Attributes)->Values.Add("Minigun");
  hero->GetEffect<Loadout>()->UpdateWeapons();
  hero->GetEffect<Loadout>()->SwitchWeapon("Minigun");
  wear("Ninja");
  wear("NoSuchSkin");
  // An unknown skin leaves the last known one on, so Ninja is still shown after NoSuchSkin.
  EXPECT_THAT(ShownBelow("Body"), ElementsAre("Rig", "Ninja"));
  EXPECT_THAT(ShownBelow("Gun"), ElementsAre("Minigun"));

  wear("StealthBox");
  EXPECT_THAT(ShownBelow("Body"), ElementsAre("Rig", "StealthBox"));
  // The box hides the weapon although the Minigun is still the one in hand.
  EXPECT_THAT(ShownBelow("Gun"), ElementsAre());
}

TEST_F(CharacterViewTest, ThePlayerFadesWithVisibilityAtOnePerSecondButNotBelowSevenTenths) {
  // The reduction is set under one key, so each call replaces the share hidden by the call before.
  // Alpha carries over between calls, which makes their order part of the test.
  const auto alphaAfter = [&](float hiddenShare, int frames) {
    const auto visibility = ActorInfo_Visibility(hero->Attributes);
    visibility->SetReduction("Test", visibility->MaxValue() * hiddenShare);
    RunFrames(frames);
    return Get<SkinnedMeshRenderer>("Commando").Properties.Alpha;
  };
  // Nine frames are 0.15 seconds, which takes alpha from 1 to 0.85. Thirty more would take it to
  // 0.35, but it stops at 0.7.
  EXPECT_NEAR(alphaAfter(1, 9), 0.85F, 0.001F);
  EXPECT_NEAR(alphaAfter(1, 30), 0.7F, 0.001F);
  // With time stopped, alpha stays at 0.7 although its new goal is 0.85; it climbs there once time
  // runs again.
  Time::SetScale(0);
  EXPECT_NEAR(alphaAfter(0.15F, 30), 0.7F, 0.001F);
  Time::SetScale(1);
  EXPECT_NEAR(alphaAfter(0.15F, 30), 0.85F, 0.001F);
}

TEST_F(CharacterViewTest, TheAttackCircleLiesFlatAtTheWeaponsRange) {
  Face(70);
  RunFrames(2);
  const float range = Attacking_Range(Runtime::Behaviours::WeaponOf(*hero))->Value();
  const auto& line = Get<LineRenderer>("AttackCircle");
  ASSERT_EQ(line.Points.size(), 64U);
  for (const Vec3 point : line.Points) {
    // The points are local to the line, so they are taken to the world and measured from its
    // origin. That keeps the circle flat and true to range even with the hero turned to 70.
    const Vec3 offset = line.GetTransform().TransformPoint(point) - line.GetTransform().Position();
    EXPECT_NEAR(offset.y, 0, 0.001F);
    EXPECT_NEAR(glm::length(offset), range, 0.001F);
  }
}

TEST_F(CharacterViewTest, AFollowerTakesItsTargetsPoseAndABillboardTheCamerasTurn) {
  Spawn(R"(
children:
  - {name: Lead, at: [1, 2, 3]}
  - {name: Follower, TransformFollow: {target: Lead}}
  - {name: Billboard, InjectComponent: {}, FaceCameraComponent: {}}
)");
  const auto poseOf = [](std::string_view name) -> Transform& {
    return Object(name).GetTransform();
  };
  poseOf("Lead").SetRotation(AngleAxis(90, Axis::Up));
  camera->GetTransform().SetRotation(AngleAxis(90, Axis::Right));
  RunFrames(1);
  EXPECT_THAT(poseOf("Follower").Forward(), IsNear(Axis::Right, 0.001F));
  // A camera turned 90 degrees about the right axis looks straight down with its top towards
  // forward, and the billboard must take over both directions.
  EXPECT_THAT(poseOf("Billboard").Forward(), IsNear(-Axis::Up, 0.001F));
  EXPECT_THAT(poseOf("Billboard").Up(), IsNear(Axis::Forward, 0.001F));

  Object("Lead").Destroy();
  RunFrames(2);
  // The follower stays at the last place of its target once that is gone.
  EXPECT_THAT(poseOf("Follower").Position(), IsNear(Vec3(1, 2, 3), 0.001F));
}

using ShippedCharactersTest = GameplayTest;

TEST_F(ShippedCharactersTest, EachShowsItsSkinAndShootsLevelFromClearOfItself) {
  for (const auto& [id, sheet] : configs.Attributes) {
    const std::string skin(ActorInfo_Skin(sheet).ValueOr("None"));
    if (skin == "None") continue;
    SCOPED_TRACE(id);
    const bool isEnemy = ActorInfo_Affiliation(sheet).ValueOr("") == "Enemy";
    Actor& actor = SpawnActor(isEnemy ? id : "Player", {});
    // Sheets that are not enemies are tried on the player's own body, by putting their skin on it.
    if (!isEnemy) ActorInfo_Skin(actor.Attributes)->Value = skin;
    RunFrames(2);

    if (id != "Turret") {
      const SceneObject* worn = actor.Object().Find("Body")->FindChild(skin);
      EXPECT_TRUE(worn && worn->ActiveInHierarchy());
    }
    const Vec3 muzzle = actor.ShootPoint->Position();
    EXPECT_THAT(actor.ShootPoint->Forward(), IsNear(actor.GetTransform().Forward(), 0.001F));
    // The muzzle must lie between 0.6 and 1.0 above the ground, and more than 0.2 from each
    // enabled collider of the character itself.
    EXPECT_NEAR(muzzle.y, 0.8F, 0.2F);
    for (const auto& collider : actor.Object().GetComponentsInChildren<Collider>()) {
      if (!collider->Enabled()) continue;
      EXPECT_GT(glm::distance(collider->ClosestPoint(muzzle), muzzle), 0.2F) << collider->Name();
    }
    actor.Object().Destroy();
    RunFrames(1);
  }
}

TEST_F(ShippedCharactersTest, BarriersAreToldApartAndGoWithTheirBearerOrInABurst) {
  LoadArena();
  Actor& first = SpawnActor("BarrierGunner 1", {});
  SpawnActor("BarrierGunner 2", {5, 0, 0});
  Actor& barrier = *level.Actors.At("Barrier (BarrierGunner 2)");
  EXPECT_EQ(barrier.ActorTypeId(), "Barrier");
  // Four actors stand in the arena, but the barriers do not count as enemies.
  EXPECT_EQ(level.Enemies().size(), 2U);

  Hit(first, 1e6F);
  EXPECT_FALSE(level.Actors.At("Barrier (BarrierGunner 1)")->IsRunning());

  Hit(barrier, 1e6F);
  EXPECT_FALSE(barrier.Object().GetComponentInChildren<MeshRenderer>()->Enabled());
  EXPECT_TRUE(Object("BarrierExplode").ActiveInHierarchy());
  // The barrier is revived while its object is inactive, and its mesh must be visible again once
  // it is switched back on.
  barrier.Object().SetActive(false);
  barrier.ApplyEffect("Revive");
  barrier.Object().SetActive(true);
  EXPECT_TRUE(barrier.Object().GetComponentInChildren<MeshRenderer>()->Enabled());
}

TEST_F(ShippedCharactersTest, ATurretLeavesAWreckThatNoLongerStopsAnything) {
  LoadArena();
  Actor& turret = SpawnActor("Turret", {});
  // A hit that does not kill must leave the wreck hidden.
  Hit(turret, 1);
  EXPECT_FALSE(Object("Turret/Wreck").ActiveInHierarchy());

  Hit(turret, 1e6F);
  EXPECT_TRUE(Object("Turret/Wreck").ActiveInHierarchy());
  EXPECT_FALSE(Get<MeshRenderer>("Turret/Head").Enabled());
  EXPECT_FALSE(Get<Collider>("Turret").Enabled());
}

}  // namespace
