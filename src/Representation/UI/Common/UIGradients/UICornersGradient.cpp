/*
 * Lists the corner colours as members and tints a mesh with them, vertex by vertex, according to
 * where each vertex lies in the graphic's area.
 */
#include "Representation/UI/Common/UIGradients/UICornersGradient.h"

#include "Engine/Scene/Scene.h"
#include "Representation/UI/Common/UIGradients/UIGradientUtils.h"

namespace Representation::UI::Common::UIGradients {

using namespace Engine;

void Gradient4CornerModel::Describe(MemberTable& members) {
  members.Field("bottomLeft", BottomLeft);
  members.Field("topLeft", TopLeft);
  members.Field("topRight", TopRight);
  members.Field("bottomRight", BottomRight);
}

void UICornersGradient::Describe(MemberTable& members) { members.Field("model", Model); }

void UICornersGradient::ModifyMesh(std::span<CanvasVertex> vertices, const Rect& area) {
  // The map below divides by the width and the height, so an empty area has to leave first.
  if (area.IsEmpty()) return;
  const PlaneMap across = UIGradientUtils::LocalPositionMatrix(area, {1, 0});
  for (CanvasVertex& vertex : vertices) {
    // Multiplied and not assigned, so the vertex's own colour still counts. Bilerp takes both
    // bottom corners first, an order unlike that of the model's members.
    vertex.Color *= UIGradientUtils::Bilerp(Model.BottomLeft, Model.BottomRight, Model.TopLeft,
                                            Model.TopRight, across(vertex.Position));
  }
}

}  // namespace Representation::UI::Common::UIGradients
