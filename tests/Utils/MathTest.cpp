/*
 * Checks a timer and helpers for vectors, curves and intersections with small inputs whose results
 * can be worked out by hand, comparing computed points within 1e-5.
 */
#include <vector>

#include "Support/EngineTest.h"
#include "Utils/Math/GeometryUtils.h"
#include "Utils/Math/MathUtils.h"
#include "Utils/Timer/Timer.h"

namespace {

using namespace Utils::Math::MathUtils;
using namespace Utils::Math::GeometryUtils;
using Engine::Vec3;
using testing::ElementsAre;

auto IsAt(float x, float y, float z) { return IsNear(Vec3(x, y, z), 1e-5F); }

TEST(TimerTest, ATickAnswersForTheStateBeforeIt) {
  Utils::Timer timer(1);
  std::vector<bool> answers;
  // The time elapsed before the first four ticks is 0, 0.4, 0.8 and 1.2, so only the fourth
  // reports the duration of 1 as passed. That tick restarts from 0 without carrying the excess,
  // and the fifth leaves 0.4.
  for (int tick = 0; tick < 5; ++tick) answers.push_back(timer.Tick(0.4F, true));
  EXPECT_THAT(answers, ElementsAre(false, false, false, true, false));
  EXPECT_FLOAT_EQ(timer.Progress(), 0.4F);

  timer.Stop();
  EXPECT_TRUE(timer.Tick(5));
  timer.UpdateDuration(3);
  EXPECT_TRUE(timer.Running());
  // The stopped timer stands at 1, its old duration, so 3 - 1 = 2 remain.
  EXPECT_FLOAT_EQ(timer.Remaining(), 2);
}

TEST(MathUtilsTest, HeadingsTurnFromForwardTowardsRight) {
  EXPECT_THAT(AngleToVector(90), IsAt(1, 0, 0));
  for (const float heading : {-135.F, -90.F, 0.F, 30.F}) {
    EXPECT_NEAR(VectorToAngle(AngleToVector(heading) * 3.F), heading, 1e-3);
  }
  EXPECT_FLOAT_EQ(VectorToAngle({0, 0, -1}), 180);
  // Height counts too: this is the angle to forward in space, not the flat heading.
  EXPECT_FLOAT_EQ(VectorToAngle({0, 1, 1}), 45);
  EXPECT_EQ(VectorToAngle({}), 0);
}

TEST(MathUtilsTest, ALengthIsClampedFromBothSidesButZeroStaysZero) {
  EXPECT_THAT(ClampMagnitude({3, 0, 4}, 2, 1), IsAt(1.2F, 0, 1.6F));
  EXPECT_THAT(ClampMagnitude({0.3F, 0, 0.4F}, 2, 1), IsAt(0.6F, 0, 0.8F));
  EXPECT_THAT(ClampMagnitude({}, 2, 1), IsAt(0, 0, 0));
}

TEST(MathUtilsTest, CurvesAndRunsOfPointsAverageOut) {
  EXPECT_THAT(CubicBezier({0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}, 0.5F), IsAt(2, 3, 0));
  const std::vector<Vec3> points{{0, 0, 0}, {1, 0, 0}, {1.4F, 0, 0}, {5, 0, 0}};
  // The first three average to 2.4 / 3 = 0.8, although 1.4 lies more than 1 away from 0.
  EXPECT_THAT(MergeRadiallySortedPoints(points, 1), ElementsAre(IsAt(0.8F, 0, 0), IsAt(5, 0, 0)));
}

TEST(MathUtilsTest, LinesCrossTouchOrMissRoundShapes) {
  const Vec3 east{2, 0, 0};
  // The circle lies flat, so the height 5 is taken over from the line; the farther crossing comes
  // first.
  EXPECT_THAT(FindLineCircleIntersection({}, 1, {-3, 5, 0}, east),
              ElementsAre(IsAt(1, 5, 0), IsAt(-1, 5, 0)));
  EXPECT_THAT(FindLineCircleIntersection({}, 1, {-3, 0, 1}, east), ElementsAre(IsAt(0, 0, 1)));
  EXPECT_THAT(FindLineCircleIntersection({}, 1, {-3, 0, 2}, east), ElementsAre());
  EXPECT_THAT(FindLineCircleIntersection({}, 1, {}, {}), ElementsAre());

  Vec3 hit;
  EXPECT_TRUE(FindLineSphereIntersection({-3, 0, 0}, east, {}, 1, hit));
  EXPECT_THAT(hit, IsAt(-1, 0, 0));
  // A line that starts inside the sphere reports no hit.
  EXPECT_FALSE(FindLineSphereIntersection({}, east, {}, 1, hit));
  EXPECT_TRUE(IsInsideSphere(east, {}, 2));
}

}  // namespace
