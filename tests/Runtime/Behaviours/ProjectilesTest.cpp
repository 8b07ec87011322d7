/*
 * Fires bullets, rockets, grenades and blasts at rows of dummies and checks who is hurt, by how
 * much, and which pooled actors remain. Launch creates a projectile at the muzzle with fixed
 * damage, and Blast sets off an explosion there with a known falloff. Some effects happen inside
 * the creation itself, so a few checks follow with no frame in between; the others let the
 * projectile fly first.
 */
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Scenes.h"
#include "Support/GameplayTest.h"

namespace Runtime::Behaviours {
namespace {

using namespace Engine;
using namespace GameModel::Attributes;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class ProjectilesTest : public GameplayTest {
 protected:
  static constexpr Vec3 Muzzle{0, 0.85F, 0};

  /// From the origin along +z, with the type's shipped sheet but for these rows.
  Actor& Launch(const std::string& type, Rows rows) {
    // Equal bounds make every shot worth exactly 30. The caller's rows are written last and win,
    // which is how Blast gets its 10 to 50.
    const Sheet sheet = MakeSheet({{"Attacking-MinDamage", "30"}, {"Attacking-MaxDamage", "30"}},
                                  configs.CloneSheet(type));
    return actorPool.CreateActor(type, {Muzzle, Axis::Forward}, MakeSheet(rows, sheet));
  }

  void Blast(const std::string& shredding = "1") {
    Launch("GrenadeExplosion", {{"Attacking-MinDamage", "10"},
                                {"Attacking-MaxDamage", "50"},
                                {"Explosion-Radius", "10"},
                                {"Explosion-Shredding", shredding}});
  }

  /// The types of the pooled actors that are out.
  static std::vector<std::string> InPlay() {
    std::vector<std::string> types;
    // Actors waiting in their pools are inactive and stay out of the list.
    for (const auto& actor : Scenes::Persistent().GetComponentsInChildren<Actor>(Among::Active)) {
      types.push_back(actor->ActorTypeId());
    }
    return types;
  }
};

TEST_F(ProjectilesTest, ABulletWeakensWithEachThingThatItPassesThrough) {
  struct Case {
    const char* penetration;
    bool wall;
    std::vector<float> health;
  };
  // Damage drops in steps of 30 / (penetration + 1); a body costs one step and the wall two. With
  // 5 the step is 5: the first body takes 30, the wall brings 25 down to 15, and the rest take 15,
  // 10 and 5. With 2 the step is 10, and the wall uses up the remaining 20.
  for (const Case& c : {Case{"0", false, {70, 100, 100, 100}},
                        {"2", false, {70, 80, 90, 100}},
                        {"2", true, {70, 100, 100, 100}},
                        {"5", true, {70, 85, 90, 95}}}) {
    SCOPED_TRACE(fmt::format("penetration {}, wall {}", c.penetration, c.wall));
    SceneObject& arena = LoadArena(c.wall ? "- {template: TestWall, at: [0, 0, 3]}" : "");
    std::vector<Actor*> row;
    for (const float z : {2.F, 4.F, 5.F, 6.F}) row.push_back(&SpawnDummy({0, 0, z}));
    Launch("Bullet", {{"Projectile-Penetration", c.penetration}, {"Projectile-Lifetime", "2"}});
    Run(0.5F);

    std::vector<float> health;
    for (const Actor* dummy : row) health.push_back(Health(*dummy));
    EXPECT_THAT(health, Pointwise(FloatNear(0.01F), c.health));
    EXPECT_THAT(InPlay(), ElementsAre());
    // Takes this case's wall away before the next case loads its own arena.
    Scenes::UnloadAsync(arena.Name()).Forget();
    RunFrames(2);
  }
}

TEST_F(ProjectilesTest, PelletsPassThroughTheFallenAndWhatCannotBeHurt) {
  LoadArena();
  SpawnDummy({0, 0, 0.2F}, {{"ActorInfo-Abilities", "[]"}});
  // Two bullets of 30 are enough for its 50 health, so the third meets a fallen body.
  const Actor& first = SpawnDummy({0, 0, 0.5F}, {{"Durability-Health", "50"}});
  const Actor& second = SpawnDummy({0, 0, 4});
  // The first two end inside their own creation, and the third is the same pooled bullet again.
  for (const char* lifetime : {"0.05", "0.05", "2"}) {
    Launch("Bullet", {{"Projectile-Lifetime", lifetime}});
  }
  EXPECT_TRUE(first.IsDead());
  Run(0.5F);
  // The full 30 arrives, so neither the unhurtable dummy nor the fallen one cost the bullet any
  // strength.
  EXPECT_EQ(Health(second), 70);
}

TEST_F(ProjectilesTest, ARocketHitsDirectlyAndThenExplodesOnce) {
  LoadArena();
  const Actor& target = SpawnDummy({0, 0, 4});
  std::vector<float> hits;
  const auto listening =
      events.ActorDamaged.Subscribe([&](auto& hit) { hits.push_back(hit.Damage); });
  Configure("RocketExplosion", {{"Explosion-Shredding", "1"}});
  Launch("Rocket", {{"Grenade-DirectHitModifier", "2"}, {"Projectile-Speed", "0"}});
  Run(1);
  // The direct hit is 30 doubled, and the blast then adds 30 * 6 / 5 = 36, which leaves 4 health.
  EXPECT_THAT(hits, ElementsAre(60, FloatNear(36, 0.01F))) << "from a standstill it gathers speed";
  EXPECT_LT(Health(target), 5);
  EXPECT_THAT(InPlay(), ElementsAre("RocketExplosion"));
  // The explosion outlives its damage for a while and must then go back to its pool by itself.
  Run(2);
  EXPECT_THAT(InPlay(), ElementsAre());
}

TEST_F(ProjectilesTest, AGrenadeBruisesWhatItBumpsIntoAndExplodesWhenItsTimeIsUp) {
  LoadArena();
  const Actor& target = SpawnDummy({0, 0, 2});
  Launch("GrenadeShot", {{"Grenade-DirectHitModifier", "0.5"}, {"Projectile-Lifetime", "0.6"}});
  Run(0.5F);
  // Half of 30 for the bump, with the fuse of 0.6 still running. The explosion follows in the next
  // 0.2 seconds.
  EXPECT_EQ(Health(target), 85);
  Run(0.2F);
  EXPECT_THAT(InPlay(), ElementsAre("GrenadeExplosion"));
  EXPECT_LT(Health(target), 85);
}

TEST_F(ProjectilesTest, ClearingThePoolsSetsNothingOff) {
  LoadArena();
  const Actor& bystander = SpawnDummy({1, 0, 0});
  Launch("Rocket", {});
  Launch("Grenade", {});
  // Returning a rocket or a grenade to its pool must not count as its end, or the bystander one
  // step away would be hurt.
  actorPool.ReturnAllActors();
  Run(3);
  EXPECT_EQ(Health(bystander), 100);
  Launch("Rocket", {});  // Nor does the end of the world.
}

TEST_F(ProjectilesTest, ABlastFadesWithDistanceAndCover) {
  LoadArena(R"(
- {template: TestWall, at: [3, 0, 0]}
- {template: TestWall, at: [-4, -1.2, 0]})");
  const Actor& inTheOpen = SpawnDummy({0, 0, 5});
  const Actor& hidden = SpawnDummy({5, 0, 0});
  const Actor& crouching = SpawnDummy({-5, 0, 0});
  const Actor& outOfReach = SpawnDummy({0, 0, -11});
  Blast();
  // At 5 of a radius of 10 the damage is halfway between 50 and 10, so 30. In the open it counts
  // six fifths, 36; with the feet covered, five fifths, 30; fully hidden, only the minimum is
  // left. At 11 there is no hit at all.
  EXPECT_NEAR(Health(inTheOpen), 100 - 30 * 6 / 5.F, 0.01F);
  EXPECT_NEAR(Health(crouching), 100 - 30 * 5 / 5.F, 0.01F) << "only its feet are covered";
  EXPECT_EQ(Health(hidden), 99) << "every hit costs 1";
  EXPECT_EQ(Health(outOfReach), 100);
}

TEST_F(ProjectilesTest, ArmourMeetsEachShredOfABlastAndBodiesAreFlung) {
  LoadArena();
  const Actor& guard =
      SpawnDummy({0, 0, 5}, {{"Durability-ArmorAmount", "50"}, {"Durability-ArmorRating", "4"}});
  const auto& limb =
      Spawn("{layer: Ragdoll, at: [3, 0.85, 0], SphereCollider: {}, RigidBody: {mass: 2}}");
  Blast("0.4");
  // A shredding of 0.4 makes no whole shred, so the guard is not hit even for the minimum, though
  // the same blast does move the limb.
  EXPECT_EQ(Health(guard), 100);
  // Read before any frame runs, so gravity has not acted, and before the second blast, which would
  // push again. The limb lies at the height of the blast, so the push is level.
  EXPECT_THAT(limb.RequireComponent<RigidBody>().Velocity(), IsNear(Vec3(2.5F, 0, 0), 0.01F));
  Blast("3");
  // The 36 come as 3 shreds of 12, and the armour's rating of 4 is taken off each one: 24 are
  // left.
  EXPECT_NEAR(Health(guard), 100 - (36 - 3 * 4), 0.01F);
}

TEST_F(ProjectilesTest, OneBulletSetsOffARowOfBarrels) {
  LoadArena();
  const Actor& near = SpawnActor("ExplosiveBarrel 1", {0, 0, 4});
  const Actor& far = SpawnActor("ExplosiveBarrel 2", {2, 0, 4});
  const Actor& guard = SpawnDummy({4, 0, 4}, {{"Durability-Health", "55"}});
  Launch("Bullet", {});
  // The bullet reaches only the first barrel. Each barrel's blast has to reach the next target, 2
  // further along, all within this time.
  Run(0.4F);
  EXPECT_TRUE(near.IsDead() && far.IsDead() && guard.IsDead());
  EXPECT_THAT(InPlay(), ElementsAre("BarrelExplosion", "BarrelExplosion"));
}

}  // namespace
}  // namespace Runtime::Behaviours
