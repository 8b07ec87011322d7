#pragma once

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "Representation/Gameplay/FOV/Cones/ConeView.h"

namespace Engine {
class Camera;
}

namespace Representation::Gameplay::FOV {

/// A vision cone from few rays: its two edges, and the places at which an obstacle's outline
/// changes. Obstacles count as the boxes around them. Off screen it keeps its last mesh.
class OptimizedFov final : public ConeView {
 public:
  float MinRadius = 10;
  float Radius = 10;
  float MaxAngleStep = 5;  ///< Degrees for each segment of the outline; at least 0.1 counts.
  /// Points closer together than this are merged, and one this near the rim counts as on it.
  float MeshAccuracy = 0.2F;
  Engine::LayerMask LayerMask;

  void Draw();

  /// Goes by all that the cone could reach: its last mesh may have been cut short by a wall that it
  /// has since turned away from.
  bool IsMeshInFrustum(const Engine::MeshRenderer& mesh, const Engine::Camera& view) const;

  /// The points in view of the obstacles in reach, obstacle by obstacle: their corners, and where
  /// their sides cross the rim. Good until the next call.
  std::span<const Engine::Vec3> GetVisibleEdgesFromColliders(Engine::Vec3 viewpoint);

  /// On the ground plane, at the height of the position.
  static std::array<Engine::Vec3, 4> GetBoundingBoxCorners(const Engine::Bounds& bounds,
                                                           Engine::Vec3 transformPos);
  /// Drops the points that lie more than half the angle off the forward direction.
  static void FilterPointsByAngle(std::vector<Engine::Vec3>& points, Engine::Vec3 position,
                                  Engine::Vec3 forward, float viewAngle);
  /// From left to right.
  void RadiallySortPoints(std::span<Engine::Vec3> points, Engine::Vec3 viewPoint);
  /// Negative to the left.
  static float GetAngle(Engine::Vec3 point, Engine::Vec3 forward, Engine::Vec3 position);

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnLateFrame() override;

  void AddRimCrossings(const Engine::Bounds& box, Engine::Vec3 viewpoint);
  void CastRays();
  void TraceOutline();
  void FillBetween(Engine::Vec3 from, Engine::Vec3 to);

  Engine::Injected<Engine::Camera> camera;
  // Kept between frames for their memory alone.
  std::vector<Engine::Vec3> edges;
  std::vector<Engine::Vec3> rayEnds;
  std::vector<std::pair<float, Engine::Vec3>> byAngle;
  std::vector<Engine::Vec3> outline;
};

}  // namespace Representation::Gameplay::FOV
