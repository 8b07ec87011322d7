/*
 * Draws a grid of models without storing any piece. Linking loads the models, and each draw walks
 * the spots and throws dice seeded by the place to choose model, position, heading, size and tint.
 * The bounds are widened to hold whatever those throws can give.
 */
#include "Engine/Rendering/Drawables/Scatter.h"

#include <cmath>
#include <cstddef>
#include <glm/ext/matrix_transform.hpp>

#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Models/Dice.h"
#include "Engine/Rendering/Models/Model.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

namespace {

// Caps a draw at 128 * 128 spots. The spacing is kept, so a larger rectangle is filled only around
// its middle.
constexpr float MostSpotsInARow = 128;

}  // namespace

Bounds Scatter::WorldBounds() const {
  Bounds piece;
  for (const auto& model : models) piece = United(piece, model->LocalBounds);
  // No point of a model is farther from its origin than this, so the bounds hold for any heading.
  // They count on size.y being the larger end of the range.
  const float reach = (glm::length(piece.Center) + glm::length(piece.Extents)) * size.y;
  const Vec2 half = HalfSize() + margin;
  return {GetTransform().Position(), Vec3(half.x, 0, half.y) + jitter + reach};
}

void Scatter::Draw(DrawList& list) const {
  if (models.empty()) return;
  const Vec2 half = HalfSize() + margin;
  const Vec2 counts = glm::clamp(glm::round(half * 2.F / spacing), 1.F, MostSpotsInARow);
  for (int row = 0; row < RoundToInt(counts.y); ++row) {
    for (int column = 0; column < RoundToInt(counts.x); ++column) {
      // Centres the grid on the object: a width of 10 with a spacing of 2 gives 5 columns, from -4
      // to 4. The object's rotation turns the pieces but not the grid.
      const Vec2 offset = (Vec2(column, row) - (counts - 1.F) / 2.F) * spacing;
      if (hollow && glm::all(glm::lessThan(glm::abs(offset), HalfSize() + *hollow))) continue;
      DrawSpot(list, GetTransform().Position() + Vec3(offset.x, 0, offset.y));
    }
  }
}

void Scatter::Describe(MemberTable& members) {
  Drawable::Describe(members);
  members.Field("models", sources);
  members.Field("palette", palette);
  members.Field("spacing", spacing);
  members.Field("margin", margin);
  members.Field("hollow", hollow);
  members.Field("chance", chance);
  members.Field("jitter", jitter);
  members.Field("turn", turn);
  members.Field("size", size);
  members.Field("vary", vary);
  members.Field("seed", seed);
}

void Scatter::OnLink() {
  if (spacing.x <= 0 || spacing.y <= 0) throw DataError("the spacing must be more than 0");
  for (const Data& source : sources.Items()) models.push_back(Model::Load(source, palette));
}

Vec2 Scatter::HalfSize() const {
  const Vec3 scale = glm::abs(GetTransform().Scale());
  return Vec2(scale.x, scale.z) / 2.F;
}

void Scatter::DrawSpot(DrawList& list, Vec3 spot) const {
  // The seed lifts the place only for the dice, not for the piece. The order of the throws below
  // is part of the look: adding or moving one changes existing levels.
  Dice dice(spot + Axis::Up * static_cast<float>(seed));
  if (dice.Next() >= chance) return;
  const auto pick = static_cast<std::size_t>(dice.Next() * static_cast<float>(models.size()));
  const Vec3 position = spot + dice.InCube() * jitter;
  // With a turn of 90, a throw of 200 gives floor(2.2) * 90 = 180 degrees.
  const float heading = turn > 0 ? std::floor(dice.Between({0, 360}) / turn) * turn : 0;
  const Quat rotation = GetTransform().Rotation() * AngleAxis(heading, Axis::Up);
  const Mat4 placement = glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation),
                                    Vec3(dice.Between(size)));
  const Color tint = Tint * Color(Vec3(1 + dice.Signed() * vary), 1);
  for (const auto& section : models[pick]->Sections) {
    list.Solids.push_back({&section->Solid, placement, tint});
    list.Translucents.push_back({&section->Translucent, placement, tint});
    list.Shadows.push_back({&section->Shadow, placement});
  }
}

}  // namespace Engine
