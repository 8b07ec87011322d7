/*
 * Checks that actors, effects and sounds are taken from pools, go back when they are finished and
 * are handed out again. Templates are written on the spot where a test needs known durations, and
 * Run moves the engine past those moments. The last test covers ids that have no template.
 */
#include "Engine/Rendering/Drawables/ParticleSystem.h"
#include "Engine/Scene/Scenes.h"
#include "Support/GameplayTest.h"

namespace GameModel::Services {
namespace {

using namespace Engine;
using namespace testing;
using Runtime::SoundCue;

class PoolsTest : public GameplayTest {
 protected:
  // Finds the cues that are active under the persistent scene, so an empty result means that no
  // sound is announced any more.
  static auto Cues() {
    return Scenes::Persistent().GetComponentsInChildren<SoundCue>(Among::Active);
  }
};

TEST_F(PoolsTest, EverythingThatIsPreloadedShips) {
  actorPool.Preload();
  sounds.Preload();
  EXPECT_EQ(Object("Bullet-ActorProvider-Pool").Children().size(), 5U);
  EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(PoolsTest, ActorsAreNumberedPlacedAndReused) {
  Actor& first = actorPool.CreateActor("Bullet", {{1, 2, 3}, Axis::Right});
  EXPECT_EQ(first.Id(), "Bullet1");
  EXPECT_THAT(first.GetTransform().Position(), IsNear(Vec3(1, 2, 3), 0.001F));
  EXPECT_THAT(first.GetTransform().Forward(), IsNear(Axis::Right, 0.001F));

  // The return is due after 0.2 seconds, so 0.3 is enough. The same object then comes back, but
  // the numbering goes on to Bullet2.
  actorPool.ReturnDelayed(first, 0.2F);
  Run(0.3F);
  EXPECT_EQ(first.Attributes, nullptr);
  EXPECT_EQ(&actorPool.CreateActor("Bullet", {}), &first);
  EXPECT_EQ(first.Id(), "Bullet2");
}

TEST_F(PoolsTest, AnEffectComesBackOnceItHasPlayedUnlessItIsKept) {
  // The id Puff is looked up as PuffVFX. Its 0.5 seconds are not over after 0.4 but are after 0.6.
  WriteAsset("templates/PuffVFX.yaml", "ParticleSystem: {duration: 0.5}");
  const auto& puff = actorPool.CreateEffect(Axis::Forward, {}, "Puff").Object();
  const auto& kept = actorPool.CreateEffect(Axis::Forward, {}, "Puff", false).Object();
  Run(0.4F);
  EXPECT_TRUE(puff.ActiveSelf());
  Run(0.2F);
  EXPECT_FALSE(puff.ActiveSelf());
  EXPECT_TRUE(kept.ActiveSelf());
}

TEST_F(PoolsTest, ASoundWaitsOutItsDelayInGameTimeAndComesBackWhenItHasEnded) {
  WriteAsset("templates/EchoSFX.yaml", R"(
AudioSource: {pitch: 2}
RandomSound: {audioClips: [Pistol], delay: 0.25, pitchVariation: 0.2})");
  const auto sound = sounds.CreateSoundEffect({}, 0.5F, {"Echo", "Player", 1, 0.7F}).Result();
  ASSERT_THAT(Cues(), SizeIs(1));
  EXPECT_EQ(Cues()[0]->Data.Volume, 0.7F);

  // With time stopped, a whole second must not use up the 0.25 of delay. After that 0.2 seconds is
  // too short and 0.3 is enough, although the cue has been there from the start.
  Time::SetScale(0);
  Run(1);
  Time::SetScale(1);
  Run(0.2F);
  EXPECT_FALSE(sound->AudioSource->IsPlaying());
  Run(0.1F);
  EXPECT_TRUE(sound->AudioSource->IsPlaying());
  EXPECT_NEAR(sound->AudioSource->Pitch(), 2, 0.2F);

  Run(2);
  EXPECT_FALSE(sound->Object().ActiveSelf());
  EXPECT_THAT(Cues(), IsEmpty());
}

TEST_F(PoolsTest, AMissingTemplateIsReportedByName) {
  EXPECT_THROW(actorPool.CreateActor("Ghost", {}), MissingError);
  EXPECT_THROW(actorPool.CreateEffect({}, {}, "Ghost"), MissingError);
  EXPECT_THAT(TakeErrors(), ElementsAre("Projectile with id Ghost not found",
                                        "VFX with id Ghost not found at address GhostVFX"));

  // The short form throws, while the form with a delay and a cue gives an empty result. Both leave
  // the same warning, and neither leaves a cue behind.
  EXPECT_THROW(sounds.CreateSoundEffect({}, "Ghost").Result(), MissingError);
  EXPECT_FALSE(sounds.CreateSoundEffect({}, 0.5F, {"Ghost"}).Result());
  EXPECT_THAT(Cues(), IsEmpty());
  EXPECT_THAT(warnings, Contains("Sound with id Ghost not found").Times(2));
}

}  // namespace
}  // namespace GameModel::Services
