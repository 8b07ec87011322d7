#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "GameModel/Attributes/AttributesExtensions.h"
#include "Support/GameplayTest.h"

using namespace Engine;
using namespace GameModel::Attributes;

namespace {

/// A wall along x whose far face is at z = 2.5, with an opening one cell wide at x = 0.
class OpeningsTest : public GameplayTest {
 protected:
  static constexpr float FarFace = 2.5F;
  static constexpr float Edge = 0.5F;
  static constexpr float Radius = 0.35F;
  static constexpr float Start = -2;

  /// Two lengths of wall of 9 metres, that leave an opening of that width between them.
  void LoadWallWithOpening(float width = 2 * Edge) {
    const float middle = width / 2 + 4.5F;
    LoadArena(fmt::format(R"(- {{template: TestWall, at: [{}, 0, 2], scale: [9, 1, 1]}}
- {{template: TestWall, at: [{}, 0, 2], scale: [9, 1, 1]}})",
                          -middle, middle));
  }

  Ref<Actor> Hero(float x) {
    Ref<Actor> hero = SpawnPlayer({x, 0, Start});
    hero->RemoveEffect("PlayerAI");
    hero->RemoveEffect("PlayerControl");
    RunFrames(2);
    return hero;
  }

  static void Push(Actor& hero, Vec2 input) {
    hero.Input->Input2D(GameModel::InputModel::Movement2D).SetValue(input);
  }

  /// Seconds until the hero's middle has passed the wall's far face, or the limit if it never does.
  float SecondsToPass(float x, Vec2 push, float limit = 8) {
    Ref<Actor> hero = Hero(x);
    Push(*hero, push);
    int frames = 0;
    while (hero->GetTransform().Position().z <= FarFace && frames * FrameTime < limit) {
      RunFrames(1);
      ++frames;
    }
    hero->Object().SetActive(false);
    return frames * FrameTime;
  }
};

TEST_F(OpeningsTest, APushBlockedBesideAnOpeningCarriesTheHeroIntoIt) {
  LoadWallWithOpening();
  for (const float push : {1.F, 0.5F}) {
    const float clean = SecondsToPass(0, {0, push});
    for (const float side : {-1.F, 1.F}) {
      // Beside the edge: how far the hero's middle lies from it, outside the opening.
      for (const float beside : {-0.3F, -0.2F, -0.1F, 0.F, 0.03F, 0.11F, 0.19F, 0.25F}) {
        SCOPED_TRACE(fmt::format("push {}, {} m beside the {} edge", push, beside,
                                 side < 0 ? "left" : "right"));
        EXPECT_LE(SecondsToPass(side * (Edge + beside), {0, push}), 2 * clean);
      }
    }
  }
}

TEST_F(OpeningsTest, DeadAgainstAWallFarFromAnOpeningTheHeroStaysPut) {
  LoadWallWithOpening();
  for (const float beside : {1.2F, 2.F}) {
    SCOPED_TRACE(beside);
    Ref<Actor> hero = Hero(Edge + beside);
    Push(*hero, {0, 1});
    RunFrames(90);
    const Vec3 against = hero->GetTransform().Position();
    EXPECT_NEAR(against.z, 1.5F - Radius, 0.01F);
    for (int frame = 0; frame < 180; ++frame) {
      RunFrames(1);
      ASSERT_THAT(hero->GetTransform().Position(), IsNear(against, 0.001F)) << frame;
    }
    hero->Object().SetActive(false);
  }
}

TEST_F(OpeningsTest, AnOpeningNarrowerThanTheHeroStopsHimHoweverHePushes) {
  LoadWallWithOpening(2 * Radius - 0.05F);
  for (const float x : {0.F, 0.1F, 0.3F, 0.6F}) {
    for (const float push : {1.F, 0.5F}) {
      SCOPED_TRACE(fmt::format("{} m aside, push {}", x, push));
      EXPECT_FLOAT_EQ(SecondsToPass(x, {0, push}, 4), 4);
    }
  }
}

TEST_F(OpeningsTest, AtASlantPastAPillarsCornerTheHeroSlidesOnWithoutAStop) {
  LoadArena("- {template: TestWall, at: [0, 0, 2]}");
  for (const float heading : {10.F, 25.F, 45.F}) {
    SCOPED_TRACE(heading);
    // Lined up so that his body meets the pillar's near left corner.
    const float slant = glm::radians(heading);
    Ref<Actor> hero = Hero(-0.6F - 3.5F * std::tan(slant));
    Push(*hero, {std::sin(slant), std::cos(slant)});
    float slowest = 1;
    Vec3 last = hero->GetTransform().Position();
    for (int frame = 0; frame < 150; ++frame) {
      RunFrames(1);
      const Vec3 now = hero->GetTransform().Position();
      slowest = std::min(slowest, glm::length(now - last) /
                                      (Movement_Speed(hero->Attributes)->Value() * FrameTime));
      last = now;
    }
    EXPECT_GT(slowest, 0.3F);
    EXPECT_GT(last.z, FarFace + 1);
    hero->Object().SetActive(false);
  }
}

}  // namespace
