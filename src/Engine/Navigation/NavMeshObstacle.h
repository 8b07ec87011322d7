#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Cuts an upright box out of the navigation mesh while it is enabled, so that paths lead round it.
/// It follows its transform, but every move rebuilds a piece of the mesh: it is meant for barrels,
/// glass and turrets, not for what walks.
class NavMeshObstacle final : public Component {
 public:
  /// In local space.
  Vec3 Center() const { return center; }
  Vec3 Size() const { return size; }

  void Describe(MemberTable& members) override;
  int ExecutionOrder() const override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Vec3 center{0};
  Vec3 size{1};
  Subscription moved;
};

}  // namespace Engine
