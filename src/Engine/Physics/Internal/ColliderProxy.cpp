/*
 * Keeps a collider's shape, place and body up to date. Refresh makes a new shape only when the
 * scale has changed, and Reattach picks the body; both mark a simulated body for rebuilding, since
 * its own shape is made from those of its colliders.
 */
#include "Engine/Physics/Internal/ColliderProxy.h"

#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Internal/PhysicsSystem.h"
#include "Engine/Physics/Internal/SimulatedBody.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

namespace {

RigidBody* NearestEnabledBody(const SceneObject* object) {
  for (; object; object = object->Parent()) {
    auto* body = object->GetComponent<RigidBody>();
    if (body && body->IsRunning()) return body;
  }
  return nullptr;
}

}  // namespace

ColliderProxy& ColliderProxy::Refresh() {
  const Transform& transform = Owner.GetTransform();
  if (!Geometry || transform.Scale() != scale) {
    scale = transform.Scale();
    Geometry = Owner.MakeShape(scale);
    ReshapeBody();
  }
  InWorld = {transform.TransformPoint(Owner.Center()), transform.Rotation()};
  WorldBounds = Geometry->BoundsAt(InWorld);
  return *this;
}

bool ColliderProxy::IsSimulated() const { return AttachedBody && AttachedBody->Simulated(); }

void ColliderProxy::Reattach() {
  const bool walks = dynamic_cast<CharacterController*>(&Owner) != nullptr;
  // Marks the body being left, while the second call below marks the one being joined.
  ReshapeBody();
  // A leaf stands for being enabled, so the index must add or remove the proxy before this runs.
  AttachedBody = Leaf && !walks ? NearestEnabledBody(&Owner.Object()) : nullptr;
  ReshapeBody();
  PhysicsSystem::Get().Contacts.SetMobile(*this, Leaf && (walks || AttachedBody));
}

void ColliderProxy::ReshapeBody() const {
  if (IsSimulated()) AttachedBody->Simulated()->MarkForRebuild();
}

}  // namespace Engine
