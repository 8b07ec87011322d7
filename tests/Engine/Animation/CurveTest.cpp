/*
 * Checks curves, gradients and tweens by value. Curves and gradients are parsed from YAML and
 * evaluated directly, with no scene; tweens need the engine's frames to advance, 60 to the second.
 */
#include "Engine/Animation/Curve.h"

#include "Engine/Animation/Gradient.h"
#include "Engine/Animation/Tween.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace {

Data CurveData(std::string_view yaml) { return Data::Parse(yaml, "Curve.yaml"); }

TEST(CurveTest, FollowsItsKeysAndHoldsOrRepeatsBeyondThem) {
  struct Case {
    const char* yaml;
    float time, value;
  };
  // A bare number is a constant. A key's ease shapes the stretch that leads up to it: OutQuad at
  // 0.5 gives 1 - 0.5 * 0.5 = 0.75. Of two keys at one time the later wins. A loop wraps 4.5 over
  // 2 seconds to 0.5, so 1; with a lone key at 0 there is no span to wrap over, and its value
  // holds.
  for (const Case c : {Case{"3", 9, 3},
                       {"[[1, 10], [3, 20]]", 2, 15},
                       {"[[1, 10], [3, 20]]", 0, 10},
                       {"[[1, 10], [3, 20]]", 7, 20},
                       {"[[0, 0], [1, 1, OutQuad]]", 0.5F, 0.75F},
                       {"[[0, 0], [1, 1, Step]]", 0.99F, 0},
                       {"[[0, 0], [1, 1], [1, 5]]", 1, 5},
                       {"{keys: [[0, 0], [1, 1]], ease: InQuad}", 0.5F, 0.25F},
                       {"{keys: [[0, 0], [2, 4]], loop: true}", 4.5F, 1},
                       {"{keys: [[0, 7]], loop: true}", 4.5F, 7}}) {
    EXPECT_FLOAT_EQ(Curve::FromData(CurveData(c.yaml)).Evaluate(c.time), c.value) << c.yaml;
  }
}

TEST(CurveTest, WrongKeysAreRefused) {
  // In turn: no keys, times that go back, a key without a value, an unknown ease, a value that is
  // no number.
  for (const char* yaml : {"[]", "[[1, 0], [0, 1]]", "[[0]]", "[[0, 1, Wobbly]]", "[[0, []]]"}) {
    EXPECT_THROW(Curve::FromData(CurveData(yaml)), DataError) << yaml;
  }
}

TEST(GradientTest, BlendsColourAndAlpha) {
  // The second colour is blue with an alpha of 0, so halfway all four channels meet at 0.5.
  const auto fade = Gradient::FromData(CurveData("[[0, [1, 1, 0]], [1, '#0000ff00']]"));
  EXPECT_THAT(fade.Evaluate(0.5F), IsNear(Color(0.5F), 1e-5F));
  const auto plain = Gradient::FromData(CurveData("[1, 0, 0, 1]"));
  EXPECT_EQ(plain.Evaluate(0.3F), Color(1, 0, 0, 1));
}

using TweenTest = EngineTest;

TEST_F(TweenTest, EasesToItsEndWhileTheGameIsPaused) {
  Time::SetScale(0);
  float value = 0;
  const auto tween = Tween(2, 6, 1, Ease::OutQuad, [&](float next) { value = next; }, {});
  RunFrames(30);
  // OutQuad is at 0.75 halfway: 2 + 4 * 0.75 = 5.
  EXPECT_NEAR(value, 5, 0.01F);
  RunFrames(32);
  EXPECT_EQ(value, 6);
  EXPECT_TRUE(tween.Done());
}

TEST_F(TweenTest, StopsWithItsOwner) {
  SceneObject& owner = Spawn("name: Owner");
  int calls = 0;
  const auto tween = Tween(
      0, 1, 1, Ease::Linear, [&](float) { ++calls; }, owner.Life());
  owner.Destroy();
  RunFrames(1);
  // Counted after a frame has run, so a last call in the frame of the destruction is allowed, but
  // none later.
  const int callsWhileAlive = calls;
  RunFrames(5);
  EXPECT_EQ(calls, callsWhileAlive);
  EXPECT_EQ(tween.Status(), TaskStatus::Cancelled);
}

}  // namespace
