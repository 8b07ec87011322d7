/*
 * Checks projection, picking rays and the view frustum against geometry worked by hand. Each test
 * spawns a camera from YAML and questions it directly, with no frame drawn. Where the numbers
 * depend on the window's shape, it is fitted to 100 by 200 first.
 */
#include "Engine/Rendering/Camera.h"

#include "Engine/Core/Application.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ProjectsFromTheBottomLeftWithDistanceAheadAsDepth) {
  Application::Get().FitWindow({100, 200});
  const auto& camera =
      Spawn("{at: [0, 1, -10], Camera: {fieldOfView: 90}}").RequireComponent<Camera>();

  EXPECT_THAT(camera.WorldToViewportPoint({0, 1, 0}), IsNear(Vec3(0.5F, 0.5F, 10), 1e-4F));
  // At depth 10 a 90 degree view reaches 10 upward and, being half as wide, 5 sideways, so this
  // point lands on the top right corner.
  EXPECT_THAT(camera.WorldToScreenPoint({5, 11, 0}), IsNear(Vec3(100, 200, 10), 1e-3F));
  EXPECT_LT(camera.WorldToViewportPoint({0, 1, -11}).z, 0);
}

TEST_F(CameraTest, ARayThroughAProjectedPointMeetsThatPoint) {
  const auto& camera =
      Spawn("{at: [3, 20, -10], rotation: [60, 15, 0], Camera: {}}").RequireComponent<Camera>();
  const Vec3 point(4, 0.5F, 6);

  const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(point));

  // Handing a distance to At gives the point back only if the ray's direction has unit length.
  EXPECT_THAT(ray.At(glm::distance(ray.Origin, point)), IsNear(point, 1e-3F));
}

TEST_F(CameraTest, TheFrustumTakesEveryBoxThatReachesIntoView) {
  Application::Get().FitWindow({100, 200});
  const Frustum view =
      Spawn("Camera: {fieldOfView: 90, farClip: 50}").RequireComponent<Camera>().ViewFrustum();

  // The boxes reach 1 each way from their centre. At x = 6 the nearest corner has x = 5 at depth
  // 11, inside the edge at 5.5; at x = 7 it has x = 6, outside.
  for (const Vec3 center : {Vec3(0, 0, 10), {6, 0, 10}, {0, -11, 10}, {0, 0, 50.5F}, {0, 0, 0}}) {
    EXPECT_TRUE(view.Intersects({center, Vec3(1)})) << testing::PrintToString(center);
  }
  for (const Vec3 center : {Vec3(0, 0, -2), {7, 0, 10}, {0, -13, 10}, {0, 0, 52}}) {
    EXPECT_FALSE(view.Intersects({center, Vec3(1)})) << testing::PrintToString(center);
  }
}

}  // namespace
