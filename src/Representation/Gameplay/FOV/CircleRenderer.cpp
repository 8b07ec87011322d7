/*
 * Rebuilds a closed line loop each frame from the public radius and segment count, so other views
 * may change either at any time. The object is laid flat in the frame and again in the late frame,
 * to undo turns of its parent in between.
 */
#include "Representation/Gameplay/FOV/CircleRenderer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Rendering/Drawables/LineRenderer.h"
#include "Engine/Scene/Scene.h"

namespace Representation::Gameplay::FOV {

using namespace Engine;

void CircleRenderer::Describe(MemberTable& members) {
  members.Field("radius", radius);
  members.Field("segments", segments);
}

void CircleRenderer::OnLink() { lineRenderer = Object().RequireComponent<LineRenderer>(); }

void CircleRenderer::OnStart() {
  lineRenderer->UseWorldSpace = false;
  lineRenderer->Loop = true;
  lineRenderer->StartWidth = lineRenderer->EndWidth = 0.05F;
  DrawCircle();
}

void CircleRenderer::OnFrame() {
  DrawCircle();
  LieFlat();
}

void CircleRenderer::DrawCircle() {
  // A count of 0 or less leaves the line with no points.
  const int count = std::min(segments, 1000);
  auto& points = lineRenderer->Points;
  points.clear();
  for (int i = 0; i < count; ++i) {
    // Four segments give 0, 90, 180 and 270 degrees. 360 is left out because the loop setting
    // joins the last point to the first.
    const float angle = glm::radians(360.F * static_cast<float>(i) / static_cast<float>(count));
    points.emplace_back(std::cos(angle) * radius, std::sin(angle) * radius, 0);
  }
}

void CircleRenderer::LieFlat() { GetTransform().SetUp(Axis::Forward); }

}  // namespace Representation::Gameplay::FOV
