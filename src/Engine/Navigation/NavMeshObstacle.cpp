/*
 * Places its box in the navigation system when enabled and again whenever its transform moves, and
 * removes it when disabled.
 */
#include "Engine/Navigation/NavMeshObstacle.h"

#include "Engine/Navigation/Internal/NavigationSystem.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

void NavMeshObstacle::Describe(MemberTable& members) {
  members.Field("center", center);
  members.Field("size", size);
}

int NavMeshObstacle::ExecutionOrder() const { return Collider::Order + 200; }

void NavMeshObstacle::OnEnable() {
  NavigationSystem::Get().Place(*this);
  moved = GetTransform().Moved.Subscribe([this] { NavigationSystem::Get().Place(*this); });
}

void NavMeshObstacle::OnDisable() {
  // The subscription ends first, so that no later move can place the obstacle again.
  moved.Clear();
  NavigationSystem::Get().Remove(*this);
}

}  // namespace Engine
