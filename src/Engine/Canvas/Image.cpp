/*
 * Turns a sprite, or plain white, into quads. `BuildMesh` settles the rectangle and the scale,
 * asks `PictureCache` for a picture at that density, and hands both to one of three builders:
 * clock sweep, nine slices or a single quad. Straight fills cut the finished quads with a window,
 * so a partly filled image is cropped and not squeezed.
 */
#include "Engine/Canvas/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Engine/Canvas/Internal/PictureCache.h"
#include "Engine/Scene/Scene.h"

namespace Engine {
namespace {

/// Adds the part of a quad that lies inside the window.
void AddCutQuad(CanvasMesh& mesh, const Rect& rect, const Rect& window, const Picture& picture,
                Color color) {
  const Rect part = rect.Intersection(window);
  if (part.IsEmpty()) return;
  // Position and texture are cut by the same fraction: a window over the left half of the quad
  // keeps the left half of the picture.
  const auto uvAt = [&](Vec2 point) { return picture.Uv.At((point - rect.Min) / rect.Size()); };
  mesh.AddQuad(part, {picture.Page, {uvAt(part.Min), uvAt(part.Max)}}, color);
}

void AddNineSlices(CanvasMesh& mesh, const Rect& area, const Rect& window, const Sprite& sprite,
                   float rimScale, const Picture& picture, Color color) {
  const Margin rim = sprite.Slice();
  // A rectangle too small for both rims squeezes them.
  const Vec2 scale = glm::min(Vec2(rimScale), area.Size() / glm::max(rim.Total(), 1e-3F));
  // With rims of 20 on both sides, an area 30 wide gives a scale of 30 / 40 = 0.75. Each rim is
  // then 15 wide and the middle is empty, which `AddCutQuad` skips.
  const Rect middle = Margin{rim.BottomLeft * scale, rim.TopRight * scale}.Inside(area);
  // Four grid lines along each axis, in the same order for positions and texture, so one `cell`
  // serves both.
  const std::array corners{area.Min, middle.Min, middle.Max, area.Max};
  const std::array uvs{picture.Uv.Min, picture.Uv.At(rim.BottomLeft / sprite.Size()),
                       picture.Uv.At(1.F - rim.TopRight / sprite.Size()), picture.Uv.Max};
  const auto cell = [](const std::array<Vec2, 4>& grid, int x, int y) {
    return Rect{{grid[x].x, grid[y].y}, {grid[x + 1].x, grid[y + 1].y}};
  };
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      AddCutQuad(mesh, cell(corners, x, y), window, {picture.Page, cell(uvs, x, y)}, color);
    }
  }
}

/// One quad for each quarter: the centre, and three points along the square's edge.
void AddClockSweep(CanvasMesh& mesh, const Rect& rect, float amount, const Picture& picture,
                   Color color) {
  const auto addVertex = [&](Vec2 fraction) {
    mesh.Vertices.push_back({rect.At(fraction), picture.Uv.At(fraction), color});
  };
  // An amount of 0.3 gives 1.2 quarters, hence two quads. In the second, the points for 3/8 and
  // 4/8 are both held back to 0.3, or 108 degrees, so the quad shrinks to a triangle. An amount of
  // 0 adds none.
  for (int quarter = 0; static_cast<float>(quarter) < amount * 4; ++quarter) {
    addVertex(Vec2(0.5F));
    for (int eighth = quarter * 2; eighth <= quarter * 2 + 2; ++eighth) {
      const float angle = glm::radians(360 * std::min(static_cast<float>(eighth) / 8, amount));
      const Vec2 hand(std::sin(angle), std::cos(angle));
      // Dividing by the longer component pushes the hand out to the square's edge: 45 degrees
      // lands on the corner (1, 1), not on a circle.
      addVertex(0.5F + hand * 0.5F / std::max(std::abs(hand.x), std::abs(hand.y)));
    }
    mesh.Pages.push_back(picture.Page);
  }
}

// `None` and `Radial` keep the whole rectangle; an amount of 0 leaves it empty.
Rect FilledPart(const Rect& rect, FillMethod method, float amount) {
  return {rect.Min, rect.At({method == FillMethod::Horizontal ? amount : 1,
                             method == FillMethod::Vertical ? amount : 1})};
}

}  // namespace

void Image::SetSprite(Sprite value) {
  if (value == sprite) return;
  sprite = value;
  SetVerticesDirty();
}

void Image::BuildMesh(CanvasMesh& mesh, const Rect& area, float pixelsPerUnit) {
  // Noted before the early returns, or `IsStale` would force a rebuild each frame for an image
  // that draws nothing.
  builtFillAmount = FillAmount;
  if (area.IsEmpty()) return;
  const float amount = Clamp01(FillAmount);
  const bool sliced = !IsZero(sprite.Slice().Total());

  Rect rect = area;
  Picture picture;
  if (sprite) {
    // A 50 x 50 sprite in a 200 x 100 area has room for 4 and 2 times its size; the smaller one
    // draws it at 100 x 100, centred.
    const Vec2 room = area.Size() / glm::max(sprite.Size(), 1.F);
    // What is stretched is a soft glow or fade, and gains nothing from more pixels.
    const float scale = sliced ? SliceScale : Stretch ? 1 : std::min(room.x, room.y);
    if (!sliced && !Stretch) rect = Rect::Around(area.Center(), sprite.Size() * scale);
    const auto found = GetSystem<PictureCache>().Find(sprite, scale * pixelsPerUnit);
    if (!found) return;
    picture = *found;
  }

  // Radial comes before slicing, so a sliced sprite with this fill is stretched whole, rims
  // included.
  if (Fill == FillMethod::Radial) {
    AddClockSweep(mesh, rect, amount, picture, Color);
  } else if (sliced) {
    AddNineSlices(mesh, rect, FilledPart(rect, Fill, amount), sprite, SliceScale, picture, Color);
  } else {
    AddCutQuad(mesh, rect, FilledPart(rect, Fill, amount), picture, Color);
  }
}

void Image::Describe(MemberTable& members) {
  Graphic::Describe(members);
  members.Field("sprite", sprite);
  members.Field("stretch", Stretch);
  members.Field("sliceScale", SliceScale);
  members.Field("fill", Fill);
  members.Field("fillAmount", FillAmount);
}

}  // namespace Engine
