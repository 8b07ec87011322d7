#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"

namespace Engine {

/// Who walks on a navigation mesh. In metres.
struct NavMeshAgentSize {
  float Radius = 0.33F;
  float Height = 1.6F;
  float Climb = 0.2F;
};

/// When enabled, bakes the navigation mesh from the solid colliders of its scene that are on its
/// layers, leaving out those of bodies, characters and obstacles. The ground lies at the height of
/// its object: whatever rises above that by more than an agent climbs is a wall.
class NavMeshSurface final : public Component {
 public:
  void Describe(MemberTable& members) override;
  /// After the colliders, and before any of the game's components wake.
  int ExecutionOrder() const override;

 private:
  void OnLink() override;
  void OnEnable() override;
  void OnDisable() override;

  LayerMask layers = LayerMask::All();
  NavMeshAgentSize agent;
};

}  // namespace Engine
