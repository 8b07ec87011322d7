/*
 * Runs particle systems and trails through simulated frames and checks when they play, where their
 * pieces are and what they leave untouched. Components come from YAML, time passes through Run or
 * RunFrames, and the results are read from the component or from a DrawList it fills.
 */
#include "Engine/Core/Random.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Drawables/LineRenderer.h"
#include "Engine/Rendering/Drawables/ParticleSystem.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, ParticlesPlayOnGameTimeUntilTheLastHasDied) {
  auto& burst = Spawn("ParticleSystem: {emitters: [{delay: 0.2, over: 0.3, life: [0.1, 0.5]}]}")
                    .RequireComponent<ParticleSystem>();
  // The delay of 0.2, the 0.3 of emitting and the longest life of 0.5 add up to 1.
  EXPECT_FLOAT_EQ(burst.Duration(), 1);

  Time::SetScale(0.5F);
  // At half speed 1.9 seconds are 0.95 of game time, just short of the duration; the next 0.2
  // bring it to 1.05.
  Run(1.9F);
  EXPECT_TRUE(burst.IsPlaying());
  Run(0.2F);
  EXPECT_FALSE(burst.IsPlaying());

  burst.Object().SetActive(false);
  burst.Object().SetActive(true);
  EXPECT_TRUE(burst.IsPlaying());
}

TEST_F(EffectsTest, PlayingAndStoppingReachTheSystemsBelow) {
  Spawn(R"(
name: Mark
ParticleSystem: {duration: 1, playOnAwake: false}
children: [{name: Halo, ParticleSystem: {duration: 1, loop: true, playOnAwake: false}}])");
  const auto& halo = Get<ParticleSystem>("Halo");
  EXPECT_FALSE(halo.IsPlaying());

  Get<ParticleSystem>("Mark").Play();
  // Three times the duration has passed, so only a looping system can still be playing.
  Run(3);
  EXPECT_TRUE(halo.IsPlaying());
  Get<ParticleSystem>("Mark").StopAndClear();
  EXPECT_FALSE(halo.IsPlaying());
}

TEST_F(EffectsTest, ParticlesStayWithinTheirBoundsAndLeaveTheGamesChanceAlone) {
  Random::Seed(7);
  const float undisturbed = Random::Range(0.F, 1.F);
  // Seeding again rewinds the shared generator. The draw at the end matches only if the particles
  // took no number from it in between.
  Random::Seed(7);
  const auto& debris = Spawn(R"(
at: [5, 1, 0]
ParticleSystem:
  emitters: [{model: {parts: [{box: 1}]}, count: 30, life: 1, spread: [0, 180], speed: [2, 6],
              drag: 1.5, gravity: 9}])")
                           .RequireComponent<ParticleSystem>();
  // Stops short of the life of 1, so that all 30 particles are still there to be counted.
  Run(0.9F);

  DrawList list;
  debris.Draw(list);

  ASSERT_EQ(list.Solids.size(), 30);
  EXPECT_NE(list.Solids[0].Placement[3], list.Solids[1].Placement[3]);
  for (const auto& particle : list.Solids) {
    EXPECT_TRUE(debris.WorldBounds().Contains(particle.Placement[3]));
    EXPECT_GT(particle.Placement[3].y, 0);
  }
  EXPECT_EQ(Random::Range(0.F, 1.F), undisturbed);
}

TEST_F(EffectsTest, ATrailKeepsOnlyItsLatestStretch) {
  auto& trail = Spawn("TrailRenderer: {lifetime: 0.1, startWidth: 0, endWidth: 0}")
                    .RequireComponent<TrailRenderer>();
  for (int metre = 0; metre <= 60; ++metre) {
    trail.GetTransform().SetPosition(Vec3(metre, 0, 0));
    RunFrames();
  }

  // The trail gains a metre a frame and 0.1 seconds span about six frames, so its tail lies near
  // 54 or 55. Zero widths keep the bounds from reaching beyond the points.
  EXPECT_NEAR(trail.WorldBounds().Min().x, 54.5F, 0.6F);
  trail.Clear();
  EXPECT_EQ(trail.WorldBounds().Min().x, 60);
}

}  // namespace
