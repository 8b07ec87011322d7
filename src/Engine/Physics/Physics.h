#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Layers.h"

namespace Engine {

class Collider;

struct RaycastHit {
  Engine::Collider* Collider = nullptr;  ///< Good until the end of the frame.
  Vec3 Point{0};
  Vec3 Normal{0};
  float Distance = 0;
};

/// Questions about the enabled colliders, triggers included. They see at once what was moved,
/// enabled or disabled, and allocate nothing: those with many answers fill the front of the
/// caller's buffer and return that part, leaving out what does not fit. A direction need not have
/// unit length.
namespace Physics {

/// In metres per second squared.
inline constexpr Vec3 Gravity{0, -9.81F, 0};

/// The nearest hit. A collider that holds the ray's origin is ignored.
std::optional<RaycastHit> Raycast(const Ray& ray, float distance, LayerMask layers);

/// Every collider that a moving sphere touches, nearest first. One that it overlaps at its start is
/// hit at distance 0, at its point closest to the sphere's centre.
std::span<RaycastHit> SphereCastAll(const Ray& ray, float radius, float distance, LayerMask layers,
                                    std::span<RaycastHit> buffer);

/// Every collider that touches a sphere, in the order in which they were enabled.
std::span<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers,
                                   std::span<Collider*> buffer);

/// The collision matrix decides what blocks and what sets off a trigger; queries do not consult it.
/// It starts as the map "collisions" of "settings/layers.yaml".
bool LayersCollide(int first, int second);
void IgnoreLayerCollision(int first, int second, bool ignore = true);

/// How many colliders are enabled and how many bodies simulated, for leak checks.
std::size_t ColliderCount();
std::size_t BodyCount();

}  // namespace Physics

}  // namespace Engine
