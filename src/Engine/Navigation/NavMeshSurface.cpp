/*
 * Checks the agent's size on linking, then on enabling gathers the scene's colliders into a source
 * and has the navigation system bake it; disabling drops the result.
 */
#include "Engine/Navigation/NavMeshSurface.h"

#include <stdexcept>

#include "Engine/Navigation/Internal/NavigationSystem.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

void NavMeshSurface::Describe(MemberTable& members) {
  members.Field("layers", layers);
  members.Field("agentRadius", agent.Radius);
  members.Field("agentHeight", agent.Height);
  members.Field("agentClimb", agent.Climb);
}

// Obstacles use 200, so they come before the surface.
int NavMeshSurface::ExecutionOrder() const { return Collider::Order + 300; }

void NavMeshSurface::OnLink() {
  if (agent.Radius < 0 || agent.Radius > 3 || agent.Climb < 0 || agent.Height <= agent.Climb ||
      agent.Height > 5) {
    throw std::invalid_argument(
        "an agent needs a radius up to 3, and a height from its climb to 5");
  }
}

void NavMeshSurface::OnEnable() {
  // Gathering starts from the topmost object, so the surface may sit anywhere in the tree.
  const SceneObject* root = &Object();
  while (root->Parent()) root = root->Parent();
  NavigationSystem::Get().Bake(
      *this, NavMeshSource::Gather(*root, layers, GetTransform().Position().y, agent));
}

void NavMeshSurface::OnDisable() { NavigationSystem::Get().Drop(*this); }

}  // namespace Engine
