/*
 * Does the arithmetic of the corner gradient: one function maps a position to 0..1 across a
 * rectangle, the other blends four colours at such a point.
 */
#include "Representation/UI/Common/UIGradients/UIGradientUtils.h"

namespace Representation::UI::Common::UIGradients::UIGradientUtils {

using namespace Engine;

PlaneMap LocalPositionMatrix(const Rect& rect, Vec2 direction) {
  const Vec2 right = direction / rect.Size().x;
  const Vec2 up = Vec2(-direction.y, direction.x) / rect.Size().y;
  const Vec2 center = rect.Center();
  // The origin is set so that the centre lands on (0.5, 0.5). Unturned, a 100 by 50 rectangle
  // centred on zero sends its corner (50, 25) to (1, 1).
  return {.Right = right, .Up = up, .Origin = Vec2(0.5F) - right * center.x - up * center.y};
}

Color Bilerp(Color bottomLeft, Color bottomRight, Color topLeft, Color topRight, Vec2 point) {
  // Blends along the bottom and the top edge by x, then between the two results by y: (0, 0) gives
  // bottomLeft and (1, 1) topRight.
  return glm::mix(glm::mix(bottomLeft, bottomRight, point.x), glm::mix(topLeft, topRight, point.x),
                  point.y);
}

}  // namespace Representation::UI::Common::UIGradients::UIGradientUtils
