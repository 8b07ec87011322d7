/*
 * Puts an enemy guard into short scenes and checks how his alertness and the running state of his
 * AI answer to sight, shots, hits and time. LoadGuard builds the level with his route and then
 * spawns him; LoadSentry does the same with a route that keeps him in place. A test then lets time
 * pass with Run, RunFrames or RunUntil and reads State and Mind in between, so the order of
 * spawning, configuring and running is part of each scene. Other tests call the point checks and
 * the path builder directly, or read the guard's mind as text.
 */
#include <fmt/format.h>

#include <algorithm>

#include "Engine/Scene/Scenes.h"
#include "GameModel/Attributes/AttributesExtensions.h"
#include "Runtime/Behaviours/AIStates/AIPathBuilder.h"
#include "Runtime/Behaviours/AIStates/AIUtils.h"
#include "Runtime/Behaviours/AIStates/EnemyAI.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"
#include "Support/GameplayTest.h"
#include "Utils/Debugging/TextDebug.h"

namespace {

using namespace Engine;
using GameModel::InputModel;
using Runtime::Behaviours::EnemyAI;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// The shipped guard and player in a level with real physics and navigation.
class GuardTest : public GameplayTest {
 protected:
  /// A guard at the origin, facing +z, and the further objects.
  void LoadGuard(std::string_view route, std::string_view objects = "") {
    // The doubled braces are fmt's escape for single ones in the YAML; the route is inserted as it
    // stands, so callers write plain braces. The route carries the name of the actor that is to
    // walk it, which is why another guard finds none.
    LoadArena(fmt::format("- {{name: PistolGunner 1, template: Route, children: [{}]}}\n{}", route,
                          objects));
    guard = SpawnActor("PistolGunner 1", Vec3(0));
    // Notes a state only when it differs from the last one, so the list holds the changes and not
    // the frames. After a clear, the state he is in at that moment becomes the first entry again.
    diary = guard->OnUpdate.Subscribe([this] {
      if (states.empty() || states.back() != State()) states.push_back(State());
    });
  }

  /// The same, keeping to his post.
  void LoadSentry(std::string_view objects = "") {
    LoadGuard(
        "{RoutePointComponent: {}}, "
        "{at: [0, 0.8, 2], RoutePointComponent: {pointType: Observe, interactionDuration: 99}}",
        objects);
  }

  /// A player who does not shoot.
  Actor& SpawnPacifist(Vec3 at) {
    Actor& hero = SpawnPlayer(at);
    hero.RemoveEffect("Attacking");
    return hero;
  }

  /// False when the time runs out first.
  [[nodiscard]] bool Walk(Actor& walker, Vec3 goal) {
    // The stick is set anew at every check because the direction changes as the walker moves; only
    // x and z steer. It goes back to zero at the end even when time runs out, or the walker would
    // keep going through the rest of the test.
    auto& stick = walker.Input->Input2D(InputModel::Movement2D);
    const bool arrived = RunUntil(
        [&] {
          const Vec3 way = goal - walker.GetTransform().Position();
          stick.SetValue(Normalized(Vec2(way.x, way.z)));
          return glm::length(way) < 0.1F;
        },
        10);
    stick.SetValue(Vec2(0));
    return arrived;
  }

  auto& Mind() { return guard->GetEffect<EnemyAI>()->Blackboard; }
  std::string State() { return guard->GetEffect<EnemyAI>()->RunningState()->Id(); }
  [[nodiscard]] bool Becomes(std::string_view state, float seconds) {
    return RunUntil([&] { return State() == state; }, seconds);
  }
  float DistanceTo(Vec3 point) { return glm::distance(guard->GetTransform().Position(), point); }

  Ref<Actor> guard;
  std::vector<std::string> states;
  Subscription diary;
};

// The wall is centred at x = 1 while the guard's straight line runs along x = 0, so the end on the
// negative side is the shorter way round. The two points have different times, 9 and 2, to show
// which one he waits for.
TEST_F(GuardTest, HeWalksHisRouteRoundAWallAndWaitsForTheTimeOfTheNextPoint) {
  LoadGuard(
      "{at: [0, 0, 8], RoutePointComponent: {interactionDuration: 9}}, "
      "{RoutePointComponent: {interactionDuration: 2}}",
      "- {template: TestWall, at: [1, 0, 4], scale: [6, 1, 1]}");
  float leftmost = 0;
  // The least x is gathered inside the condition because the detour is over by the time he stands
  // idle at the goal.
  ASSERT_TRUE(RunUntil(
      [&] {
        leftmost = std::min(leftmost, guard->GetTransform().Position().x);
        return State() == "EnemyIdle";
      },
      7));
  EXPECT_LT(DistanceTo({0, 0, 8}), 1);
  EXPECT_NEAR(leftmost, -2.4, 0.2) << "round the nearer end";

  // He stands at the first point, whose own time is 9 seconds, yet leaves after the 2 of the next
  // one: still there at 1.9, gone by 2.1.
  EXPECT_FALSE(Becomes("EnemyPatrol", 1.9F));
  EXPECT_TRUE(Becomes("EnemyPatrol", 0.2F));
  EXPECT_TRUE(Becomes("EnemyIdle", 7));
  EXPECT_LT(DistanceTo(Vec3(0)), 1);
  // Back at the second point he idles with index 0, so the index already names the point he will
  // go to next.
  EXPECT_EQ(Mind().RoutePointIndex(), 0U);
}

TEST_F(GuardTest, HeMissesThePlayerBehindAWallNoticesThemInTheOpenSearchesAndCalmsDown) {
  LoadSentry("- {template: TestWall, at: [-3, 0, 3.5], scale: [7, 1, 0.5]}");
  Actor& hero = SpawnPacifist({0, 0, 4.5F});
  Run(3);
  EXPECT_EQ(Mind().Alert(), 0);

  // Drops what the diary noted while the player was hidden, so that the expected list starts with
  // the idle state he is in now.
  states.clear();
  ASSERT_TRUE(Walk(hero, {1.8F, 0, 4.5F}));
  ASSERT_TRUE(RunUntil([&] { return Mind().Alert() > 0.7F; }, 3));
  const Vec3 lastSeen = hero.GetTransform().Position();
  // Takes the player far away at once, so the guard can only head for the place where he last saw
  // them.
  hero.GetTransform().SetPosition({-15, 0, 15});

  ASSERT_TRUE(Becomes("EnemySearch", 2));
  EXPECT_TRUE(RunUntil([&] { return DistanceTo(lastSeen) < 3; }, 3));
  ASSERT_TRUE(Becomes("EnemyPatrol", 15));
  // The list stops short of EnemyPatrol although the test has just seen that state: the diary
  // writes during the guard's update and has not noted the newest change yet.
  EXPECT_THAT(states,
              ElementsAre("EnemyIdle", "EnemyInQuestion", "EnemySearch", "EnemyInQuestion"));
  EXPECT_EQ(Health(hero), 100);
}

// Player and bush share one spot straight ahead of him, so only the bush keeps the alert low. It
// need not stay at zero, just under 0.2; a step out to 4.5 then leads to an attack.
TEST_F(GuardTest, ABushHidesThePlayerInHisCone) {
  LoadSentry("- {template: Bush, at: [0, 0, 3]}");
  Actor& hero = SpawnPacifist({0, 0, 3});
  Run(4);
  EXPECT_LT(Mind().Alert(), 0.2F);
  ASSERT_TRUE(Walk(hero, {0, 0, 4.5F}));
  EXPECT_TRUE(Becomes("EnemyAttack", 5));
}

// The player stands behind his back and behind a wall, and this time keeps the power to shoot. The
// dummy farther back gives them something to fire at.
TEST_F(GuardTest, ShotsDrawHimFromOutOfSight) {
  LoadSentry("- {template: TestWall, at: [0, 0, -2], scale: [4, 1, 0.5]}");
  SpawnPlayer({0, 0, -3});
  const Actor& target = SpawnDummy({0, 0, -7}, {{"ActorInfo-Abilities", "[ActorInfo|Durability]"}});

  ASSERT_TRUE(Becomes("EnemySearch", 5));
  EXPECT_LT(Health(target), 100);
  // He is already searching without having seen anyone, so it was the shooting that drew him. The
  // sighting comes only once he has rounded the wall.
  EXPECT_FALSE(Mind().BiggestVisualThreat());
  EXPECT_TRUE(RunUntil([&] { return bool(Mind().BiggestVisualThreat()); }, 4));
  EXPECT_GT(std::abs(guard->GetTransform().Position().x), 1.5F) << "he came round the wall";
}

TEST_F(GuardTest, AFightEndsInADeathAndCollectedCoins) {
  LoadSentry();
  Actor& hero = SpawnPacifist({0, 0, 4});
  ASSERT_TRUE(RunUntil([&] { return Health(hero) < 100; }, 5));
  EXPECT_EQ(State(), "EnemyAttack");

  // Read before the player may shoot again, so that the purse leaves out both the reward for the
  // kill and the coins.
  const int purse = player.Coins()->Amount();
  hero.ApplyEffect("Attacking");
  ASSERT_TRUE(RunUntil([&] { return guard->IsDead(); }, 4));
  EXPECT_FALSE(hero.IsDead());
  EXPECT_EQ(player.Coins()->Amount(), purse + 5);
  Run(1);
  EXPECT_FALSE(hero.Input->Trigger(InputModel::AttackTrigger).Value());

  // Walks over the body first and then through eight points on a circle of 1.5 around it, 45
  // degrees apart, to pick up coins wherever they fell.
  for (int i = 0; i < 9; ++i) {
    const Vec3 spot = i == 0 ? Vec3(0) : AngleAxis(45.F * i, Axis::Up) * Vec3(0, 0, 1.5F);
    ASSERT_TRUE(Walk(hero, guard->GetTransform().Position() + spot));
  }
  // Adding 4 before the whole-number division rounds up: a reward of 12 gives 16 / 5 = 3 coins,
  // and one of 10 gives 14 / 5 = 2. The 5 paid at the moment of death come on top.
  const int coins = (configs.EnemyRewards.At("PistolGunner").Reward + 4) / 5;
  const float worth = GameModel::Attributes::Coin_Amount(configs.Attributes.At("Coin"))->Value();
  EXPECT_EQ(player.Coins()->Amount(), purse + 5 + coins * worth);
}

TEST_F(GuardTest, HeFiresInBurstsOfAimedTimeEvenWithNoPauseBetweenThem) {
  struct Case {
    const char *duration, *delay;
    float shareFiring;
  };
  LoadSentry();
  // He goes on pulling the trigger but can no longer hurt the player, who must live through all
  // three cases.
  guard->RemoveEffect("Attacking");
  SpawnPacifist({0, 0, 3});
  ASSERT_TRUE(Becomes("EnemyAttack", 5));
  // The expected share is duration / (duration + delay): 0.5 / 1.5 is a third, no delay means
  // firing all the time, and no duration means never. The settings are changed under the same
  // living guard.
  for (const Case c : {Case{"0.5", "1", 1 / 3.F}, {"0.5", "0", 1}, {"0", "1", 0}}) {
    Configure("PistolGunnerAI", {{"AI-AttackDuration", c.duration}, {"AI-AttackDelay", c.delay}});
    int firing = 0;
    for (int frame = 0; frame < 360; ++frame) {
      RunFrames();
      firing += guard->Input->Trigger(InputModel::AttackTrigger).Value();
    }
    // The tolerance of 0.03 allows for about 10 of the 360 frames, since the count may begin in
    // the middle of a burst.
    EXPECT_NEAR(firing / 360.F, c.shareFiring, 0.03) << c.duration << " and " << c.delay;
  }
}

TEST_F(GuardTest, HitsAlarmHimAndHisSensesKeepRealTimeInSlowMotionButRestInAPause) {
  // With no fading, the alert stays at exactly the 0.3 that the hit adds, so later checks can
  // compare it for equality.
  Configure("PistolGunnerAI",
            {{"AI-HitAlert", "0.3"}, {"AI-AlertFadeRate", "0"}, {"AI-VisionSharpness", "0.5"}});
  LoadSentry();
  Run(0.5F);
  Hit(*guard, 1);
  RunFrames(2);
  EXPECT_EQ(State(), "EnemyIdle") << "the threshold itself is not enough";

  SpawnPacifist({0, 0, 3});
  RunFrames();
  Time::Hold();
  Run(3);
  EXPECT_EQ(Mind().Alert(), 0.3F) << "a held level must not get the player caught";
  EXPECT_EQ(State(), "EnemyIdle");

  Time::Release();
  // Measures the gain over half a second at a given time scale. If his senses followed the slowed
  // clock, a scale of 0.25 would give about a quarter of the full gain, well outside the allowed
  // quarter either way.
  const auto gainInAMoment = [&](float scale) {
    Time::SetScale(scale);
    const float before = Mind().Alert();
    Run(0.5F);
    return Mind().Alert() - before;
  };
  const float atFullSpeed = gainInAMoment(1);
  EXPECT_GT(atFullSpeed, 0);
  EXPECT_NEAR(gainInAMoment(0.25F), atFullSpeed, atFullSpeed / 4) << "on the real clock";
}

TEST_F(GuardTest, WithoutARouteHeStandsAndRoutesGoWithTheirScene) {
  LoadSentry();
  // From here State reads the second guard, whose name has no route in the level. The diary stays
  // subscribed to the first.
  guard = SpawnActor("PistolGunner 2", {9, 0, 0});
  Run(1);
  EXPECT_EQ(State(), "EnemyIdle");
  EXPECT_THAT(warnings, Contains("No route for Actor: PistolGunner 2"));
  EXPECT_THAT(guard->GetEffect<EnemyAI>()->ToString(), HasSubstr("SecondsLeft"));

  // One frame after the unloading begins, the level must hold no routes of the scene that is
  // going.
  const auto unload = Scenes::UnloadAsync("Arena");
  RunFrames();
  EXPECT_TRUE(level.Routes.empty());
}

TEST_F(GuardTest, AProfileThatListsAnotherKindOfEffectIsRefusedByName) {
  Configure("PistolGunnerAI", {{"AI-States", "[EnemyIdle|AutoAim]"}});
  LoadArena();
  // Switched off in the same statement, before any frame can run him with the refused list of
  // states.
  SpawnActor("PistolGunner 1", Vec3(0)).Object().SetActive(false);
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("'PistolGunnerAI' lists 'AutoAim'")));
}

TEST_F(GuardTest, EachJudgementOfAPointHasItsOwnReachAndWidth) {
  using namespace Runtime::Behaviours::AIStates::AIUtils;
  LoadSentry("- {template: TestWall, at: [-1.5, 0, 3], scale: [1, 1, 1]}");
  const auto ai = guard->GetEffect<EnemyAI>();
  // Writes the rows into the guard's own sheet, and below into his weapon's, so the reaches in the
  // table do not depend on shipped values.
  MakeSheet(
      {{"AI-VisionDistance", "10"}, {"AI-VisionAngle", "80"}, {"AI-AttackAngleThreshold", "20"}},
      ai->CustomAttributes);
  MakeSheet({{"Attacking-Range", "6"}}, Runtime::Behaviours::WeaponOf(*guard));

  struct Case {
    float distance, heading;
    const char* verdicts;
  };
  // Points lie just inside or outside a limit. With a vision angle of 80 he sees 40 to each side,
  // so 21 degrees passes and 41 fails; the weapon's range of 6 passes 5.1 and fails 6.1. The last
  // point is behind the wall: it can be neither seen nor attacked, but the comfort range ignores
  // walls.
  for (const Case c : {Case{2.9F, 4, "see direct attack inspect aimed comfort"},
                       {3.1F, 6, "see direct attack comfort"},
                       {5.1F, 0, "see attack aimed comfort"},
                       {6.1F, 0, "see"},
                       {10.1F, 0, ""},
                       {2, 21, "see attack"},
                       {2, 41, ""},
                       {4.9F, -19, "comfort"}}) {
    const Vec3 point = guard->Representation->Position() +
                       AngleAxis(c.heading, Axis::Up) * Axis::Forward * c.distance;
    std::vector<std::string> verdicts;
    if (CanSee(*ai, point)) verdicts.emplace_back("see");
    if (CanSeeDirectly(*ai, point)) verdicts.emplace_back("direct");
    if (CanAttack(*ai, point)) verdicts.emplace_back("attack");
    if (Inspects(*ai, point)) verdicts.emplace_back("inspect");
    if (AimedAtAttackRange(*ai, point)) verdicts.emplace_back("aimed");
    if (IComfortRange(*ai, point)) verdicts.emplace_back("comfort");
    EXPECT_EQ(fmt::to_string(fmt::join(verdicts, " ")), c.verdicts)
        << c.distance << " at " << c.heading;
  }
}

TEST_F(GuardTest, APathIsFoundAnewOnlyAtItsRate) {
  LoadArena();
  Runtime::Behaviours::AIStates::AIPathBuilder path(9);
  path.SetUpdateRate(0.1F);
  const auto after = [&](int ticks, Vec3 goal) {
    for (int i = 0; i < ticks; ++i) path.Tick(Vec3(0), goal, 0.06F);
    return path.PathDirection();
  };
  // Ticks of 0.06 against a rate of 0.1: two ticks still give no direction and the third brings
  // the path. The goal changes with the fourth tick, yet the fourth and fifth keep the old
  // direction and only the sixth turns to the new one.
  EXPECT_EQ(after(2, {5, 0, 0}), Vec2(0));
  EXPECT_THAT(after(1, {5, 0, 0}), IsNear(Vec2(1, 0), 0.01F));
  EXPECT_THAT(after(2, {0, 0, 5}), IsNear(Vec2(1, 0), 0.01F));
  EXPECT_THAT(after(1, {0, 0, 5}), IsNear(Vec2(0, 1), 0.01F));
}

TEST_F(GuardTest, HisMindCanBeReadAsText) {
  const auto& overlay = SceneObject::Create("Overlay").AddComponent<TextDebug>();
  LoadGuard("{at: [0, 0, 8], RoutePointComponent: {interactionDuration: 2}}");
  ASSERT_TRUE(RunUntil([&] { return !overlay.Strings().empty(); }, 1));
  EXPECT_EQ(overlay.Strings()[0].text, "Alert: 0");

  Run(0.5F);
  const std::string mind = guard->GetEffect<EnemyAI>()->ToString();
  // Half a second in, he is still on his way to the only point, and a straight path has just two
  // corners, its start and its end.
  for (const char* line :
       {"RunningState:     EnemyPatrol\n    PathIndex: 0\n", "PathCornerCount: 2",
        "Transform: (0, 0, 8)", "AIData:     Affiliation: Enemy\n    Calmness: 1\n",
        "Attributes:     -------Floats-------"}) {
    EXPECT_THAT(mind, HasSubstr(line));
  }
}

}  // namespace
