/*
 * Feeds sight and sound cues to one Perception and checks the alert, memories and threats that
 * come out. Place puts a cue into the scene, and senses.Update then notices it, so nothing changes
 * until Update is called. The time passed to Update is the only clock the senses get here. Tests
 * that go through several cases switch each cue off again, since an active one would add to the
 * next result. GetVisibilityPenalty is tested on its own, as a sum over what stands between two
 * points.
 */
#include "Runtime/Perception/Perception.h"

#include "Runtime/Perception/PerceptionUtils.h"
#include "Runtime/Perception/VisualCue.h"
#include "Support/GameplayTest.h"

namespace {

using namespace Engine;
using namespace Runtime;

/// An enemy's default senses at (0, 1, 0), facing +z.
class PerceptionTest : public GameplayTest {
 protected:
  PerceptionTest() {
    LoadArena();
    senses.ObservationPoint = Spawn("{at: [0, 1, 0]}").GetTransform();
  }

  // Works for both kinds of cue, as the data type is taken from the cue's own Data member. The cue
  // is raised by one unit to stand level with the observation point.
  template <class Cue>
  static Cue& Place(Vec3 at, decltype(Cue::Data) data) {
    SceneObject& object = Spawn("{layer: TransparentFX, SphereCollider: {trigger: true}}");
    // The name has to be read before data is moved into the cue below. Tests use it to recognise
    // the object that was seen.
    object.SetName(data.Id);
    object.GetTransform().SetPosition(at + Axis::Up);
    auto& cue = object.AddComponent<Cue>();
    cue.Data = std::move(data);
    return cue;
  }

  /// What one short step adds to the alert, per second and before decay.
  float Alarm() {
    // Starting halfway leaves room for the decay, which would otherwise be cut off at 0 and spoil
    // the sum.
    senses.SetAlert(0.5F);
    senses.Update(0.1F);
    return (senses.Alert() - 0.5F) / 0.1F + senses.AlertDecay;
  }

  Perception senses;
};

TEST_F(PerceptionTest, SightAlarmsByThreatVisibilityAndNearness) {
  struct Case {
    const char* what;
    Vec3 at;
    const char* side;
    float threat, visibility, alarm;
  };
  // At distance 3 threat and visibility of 1 give exactly 1; at 1.5 half the threat still gives
  // 0.75, so nearness counts for 1.5 there. A visibility below zero leaves a trace of 0.01, not
  // nothing. The two cone cases lie at about 29.8 and 30.2 degrees, either side of its edge.
  for (const Case c : {Case{"in plain view", {0, 0, 3}, "Player", 1, 1, 1},
                       {"less of a threat", {0, 0, 1.5F}, "Player", 0.5F, 1, 0.75F},
                       {"hidden", {0, 0, 3}, "Player", 1, -2, 0.01F},
                       {"just in the cone", {1.49F, 0, 2.604F}, "Neutral", 1, 1, 1},
                       {"just outside it", {1.51F, 0, 2.592F}, "Player", 1, 1, 0},
                       {"with only its edge in range", {0, 0, 6.3F}, "Player", 1, 1, 0},
                       {"a friend", {0, 0, 3}, "Enemy", 1, 1, 0}}) {
    auto& cue = Place<VisualCue>(c.at, {"It", c.side, c.threat, c.visibility});
    EXPECT_NEAR(Alarm(), c.alarm, 1e-3) << c.what;
    cue.Object().SetActive(false);
  }
}

TEST_F(PerceptionTest, SoundAlarmsThroughWallsButNotAFriendsNearby) {
  Spawn("{template: TestWall, at: [0, 0, -1]}");
  struct Case {
    float distance;
    const char* side;
    float volume, alarm;
  };
  // The results fit the volume less a tenth of the distance, held between 0 and 1: 1 - 0.4 = 0.6,
  // 5 - 0.2 is cut to 1, and 0.5 - 0.6 gives 0. A friend's sound counts at 3.1 but not at 2.9. The
  // wall stands in front of every source.
  for (const Case c : {Case{4, "Player", 1, 0.6F},
                       {2, "Unknown", 5, 1},
                       {6, "Player", 0.5F, 0},
                       {2.9F, "Enemy", 1, 0},
                       {3.1F, "Enemy", 1, 0.69F}}) {
    auto& cue = Place<SoundCue>({0, 0, -c.distance}, {"It", c.side, 1, c.volume});
    EXPECT_NEAR(Alarm(), c.alarm, 1e-3) << c.side << " at " << c.distance;
    cue.Object().SetActive(false);
  }
}

TEST_F(PerceptionTest, AWallHidesWhollyAnActorByItsVisibilityAndWhatHoldsAnEndNotAtAll) {
  const auto penalty = [] {
    return PerceptionUtils::GetVisibilityPenalty({0, 1, 0}, {0, 1, 5}, 9);
  };
  // One actor stands at each end of the line, as observer and observed would, and neither may
  // count.
  SpawnDummy(Vec3(0));
  SpawnDummy({0, 0, 5});
  EXPECT_EQ(penalty(), 0);
  SpawnDummy({0.45F, 0, 2}, {{"ActorInfo-Visibility", "0.25"}});
  EXPECT_EQ(penalty(), -0.25F);
  Spawn("{template: TestWall, at: [0, 0, 3.5]}");
  // The wall adds a full 1 to the 0.25 of the actor in between.
  EXPECT_EQ(penalty(), -1.25F);
  // With a reach of 2 the wall at 3.5 is out of the sum, and the actor at 2 still counts.
  EXPECT_EQ(PerceptionUtils::GetVisibilityPenalty({0, 1, 0}, {0, 1, 5}, 2), -0.25F);
}

TEST_F(PerceptionTest, TheWorstHostileMemoryAndTheNearestOfTheWorstSightsAreTheThreats) {
  // Just under the 0.4 of the cues below, and too little to be a threat even at close range.
  Place<VisualCue>({0, 0, 1}, {"Harmless", "Player", 0.39F, 1});
  senses.Update(0.1F);
  EXPECT_FALSE(senses.BiggestThreat());
  EXPECT_FALSE(senses.BiggestVisualThreat());

  Place<VisualCue>({0, 0, 5}, {"Far", "Player", 0.4F, 9});
  Place<VisualCue>({0, 0, 3}, {"Near", "Player", 0.4F, 1});
  // Both sounds carry a higher threat level than the sights, so they would win if their side were
  // not taken into account.
  Place<SoundCue>({0, 0, -5}, {"Bystander", "Neutral", 1, 1});
  Place<SoundCue>({0, 0, -5}, {"Comrade", "Enemy", 1, 1});
  senses.Update(0.1F);
  EXPECT_EQ(senses.BiggestVisualThreat()->Name(), "Near");
  ASSERT_TRUE(senses.BiggestThreat());
  EXPECT_EQ(senses.BiggestThreat()->Data.Id, "Far") << "of equal threats, the more intense";
}

TEST_F(PerceptionTest, AMemoryFadesFiveTimesAsFastWhereItsPlaceCanBeChecked) {
  struct Case {
    Vec3 at;
    float faded;
  };
  // Behind the observer the level drops by 0.075 a second, to 0.925. In front, or within 0.9
  // behind, it drops by 0.375, to 0.625.
  for (const Case c : {Case{{0, 0, -3}, 0.075F}, {{0, 0, 3}, 0.375F}, {{0, 0, -0.9F}, 0.375F}}) {
    auto& cue = Place<SoundCue>(c.at, {"Noise", "Player", 1, 1});
    senses.Update(0.1F);
    cue.Object().SetActive(false);
    senses.Update(1);
    ASSERT_TRUE(senses.BiggestThreat());
    EXPECT_NEAR(senses.BiggestThreat()->Data.ThreatLevel, 1 - c.faded, 1e-5);
    // Even at the slow rate 20 s take off 1.5, more than is left, so the memory must be gone
    // before the next case.
    senses.Update(20);
    EXPECT_FALSE(senses.BiggestThreat());
    EXPECT_EQ(senses.Alert(), 0);
  }
}

TEST_F(PerceptionTest, ThePredictionCreepsAheadOfAWalkerAndBackOntoOneWhoStands) {
  Transform& walker = Place<SoundCue>({0, 0, -3}, {"Steps", "Player", 1, 1}).GetTransform();
  const auto lead = [&] { return senses.BiggestThreat()->PredictedPosition - walker.Position(); };
  const auto walk = [&](int steps, float stride) {
    for (int i = 0; i < steps; ++i) {
      walker.SetPosition(walker.Position() + Axis::Right * stride);
      senses.Update(0.1F);
    }
  };
  // One step without movement creates the memory, so the next has an earlier position to compare
  // with.
  walk(1, 0);
  walk(1, 0.2F);
  // The prediction moves 5% of the way to a point 2 ahead of the walker, who is at 0.2: 0.05 * 2.2
  // = 0.11, which is still 0.09 behind.
  EXPECT_THAT(lead(), IsNear(Vec3(0.05F * 2.2F - 0.2F, 0, 0), 1e-4F));
  walk(150, 0.01F);
  // Following 5% per step trails a stride of 0.01 by 19 strides, 0.19, so a lead of 0.81 means an
  // aim 1 ahead.
  EXPECT_THAT(lead(), IsNear(Vec3(0.81F, 0, 0), 0.02F));
  walk(60, 0);
  // After 60 steps 0.95^60, about 5%, of the lead remains: some 0.04.
  EXPECT_THAT(lead(), IsNear(Vec3(0), 0.06F));
}

}  // namespace
