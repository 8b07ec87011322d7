#pragma once

#include <vector>

#include "Representation/Gameplay/FOV/Cones/ConeView.h"

namespace Representation::Gameplay::FOV {

struct FOVHit {
  Engine::Vec3 Point{0};
  Engine::Vec3 Direction{0};
};

/// A vision cone from a fixed fan of rays, set up wholly in its file.
class FieldOfView final : public ConeView {
 public:
  float MinViewRadius = 0;
  float ViewRadius = 0;

  void DrawFieldOfView();

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnLateFrame() override { DrawFieldOfView(); }

  FOVHit Cast(float angle) const;

  Engine::LayerMask obstacleMask;
  /// Between two rays, where the cone runs from -1 to 1. At least 0.01 counts.
  float helperStep = 1;
  /// No point comes nearer than these two together.
  float innerRadius = 0.5F;
  float pointMergeDistance = 0.1F;
  std::vector<Engine::Vec3> points;
};

}  // namespace Representation::Gameplay::FOV
