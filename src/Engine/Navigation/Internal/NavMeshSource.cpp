/*
 * Collects the triangles that a navigation mesh is baked from. `Gather` picks the standing
 * colliders, `UpperFacesOf` turns each into triangles by its shape, and every triangle is then
 * either kept as ground or flattened into a shadow at one fixed height.
 */
#include "Engine/Navigation/Internal/NavMeshSource.h"

#include <algorithm>
#include <cmath>

#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

namespace {

using TriangleCorners = std::array<Vec3, 3>;

std::vector<TriangleCorners> FacesOf(const BoxCollider& box) {
  // A wall that ends exactly between two cells must not claim the next one too.
  constexpr float Inset = 0.002F;
  const Transform& transform = box.GetTransform();
  const Vec3 center = transform.TransformPoint(box.Center());
  // The inset comes off each half, so a side of 1 metre gives 0.498; the outer `max` keeps a very
  // thin box from turning inside out.
  const Vec3 extents = glm::max(glm::abs(box.Size() * transform.Scale()) / 2.F - Inset, 0.F);
  const glm::mat3 axes = glm::mat3_cast(transform.Rotation());

  std::vector<TriangleCorners> faces;
  for (int axis = 0; axis < 3; ++axis) {
    const auto edge = [&](int i) { return axes[i % 3] * extents[i % 3]; };
    // Of the two faces across this axis, takes the one that points up. An upright box keeps only
    // its top, as its other two axes have no height; a tilted one can give up to three faces.
    const Vec3 out = axes[axis].y < 0 ? -edge(axis) : edge(axis);
    // Only what faces upward matters, as ground or as a shadow.
    if (std::abs(axes[axis].y) < 1e-3F) continue;
    const Vec3 middle = center + out;
    const Vec3 u = edge(axis + 1);
    const Vec3 v = edge(axis + 2);
    faces.push_back({middle - u - v, middle + u - v, middle + u + v});
    faces.push_back({middle - u - v, middle + u + v, middle - u + v});
  }
  return faces;
}

std::vector<TriangleCorners> FacesOf(const MeshCollider& mesh) {
  std::vector<TriangleCorners> faces(mesh.Triangles().size() / 3);
  for (std::size_t i = 0; i < mesh.Triangles().size(); ++i) {
    // `Triangles` holds indices into `Vertices`, three to a face, so index 7 fills corner 1 of
    // face 2.
    faces[i / 3][i % 3] =
        mesh.GetTransform().TransformPoint(mesh.Center() + mesh.Vertices()[mesh.Triangles()[i]]);
  }
  return faces;
}

/// A disc over a sphere or a capsule.
std::vector<TriangleCorners> LidOf(const Bounds& bounds) {
  constexpr int Sides = 12;
  const Vec3 top = bounds.Center + Axis::Up * bounds.Extents.y;
  const auto rim = [&](int i) {
    const float angle = glm::radians(360.F * static_cast<float>(i) / Sides);
    // The extents scale x and z separately, so the rim follows the bounds even where they are not
    // square.
    return top + Vec3(std::cos(angle), 0, std::sin(angle)) * bounds.Extents;
  };
  std::vector<TriangleCorners> faces;
  for (int i = 0; i < Sides; ++i) faces.push_back({top, rim(i), rim(i + 1)});
  return faces;
}

std::vector<TriangleCorners> UpperFacesOf(const Collider& collider) {
  if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) return FacesOf(*box);
  if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) return FacesOf(*mesh);
  return LidOf(collider.WorldBounds());
}

bool IsScenery(const Collider& collider) {
  // What a body or a character moves is left out, as is anything under a `NavMeshObstacle`, which
  // `NavigationSystem` cuts out of the finished mesh instead.
  return collider.IsRunning() && !collider.IsTrigger() && !collider.AttachedBody() &&
         !dynamic_cast<const CharacterController*>(&collider) &&
         !collider.Object().GetComponentInParent<NavMeshObstacle>();
}

}  // namespace

NavMeshSource NavMeshSource::Gather(const SceneObject& root, LayerMask layers, float groundLevel,
                                    const NavMeshAgentSize& agent) {
  NavMeshSource source{{}, groundLevel, agent};
  for (const auto& collider : root.GetComponentsInChildren<Collider>(Among::Active)) {
    if (!layers.Has(collider->Object().Layer) || !IsScenery(*collider)) continue;
    // Begins above the agent's head, so it blocks nothing.
    if (collider->WorldBounds().Min().y > groundLevel + agent.Height) continue;
    for (TriangleCorners corners : UpperFacesOf(*collider)) {
      const bool isGround = std::ranges::all_of(
          corners, [&](Vec3 corner) { return corner.y <= groundLevel + agent.Climb; });
      if (!isGround) {
        // Halfway between climb and height: too high to step onto, too low to stand under. With
        // the ground at 0, a climb of 0.4 and a height of 2, the shadow lies at 1.2.
        for (Vec3& corner : corners) corner.y = groundLevel + (agent.Climb + agent.Height) / 2;
      }
      source.Triangles.push_back({corners, isGround});
    }
  }
  return source;
}

}  // namespace Engine
