/*
 * Checks where a row layout puts its cells and which colours the corner gradients give. Layouts
 * and colour managers are spawned from formatted text, so the fixture registers their component
 * types first, while the gradient is also called directly on a small vertex array.
 */
#include <fmt/format.h>

#include <array>
#include <string>
#include <vector>

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Representation/UI/Common/CenteredRowsLayout.h"
#include "Representation/UI/Common/UIGradients/ColorManagerUI.h"
#include "Representation/UI/Common/UIGradients/UIGradientUtils.h"
#include "Support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Representation::UI::Common;
using namespace UIGradients;

class RowsAndGradientsTest : public EngineTest {
 protected:
  RowsAndGradientsTest() {
    ComponentRegistry::Add<CenteredRowsLayout, UICornersGradient, ColorManagerUI,
                           WeaponColorManagerUI>();
  }

  static std::vector<Vec2> Arrange(std::string_view settings, int count) {
    // Doubled braces come out as single ones, so empty settings give a layout with an empty map,
    // which leaves its defaults in place.
    SceneObject& group = Spawn(fmt::format("{{name: Rows, CenteredRowsLayout: {{{}}}}}", settings));
    for (int i = 0; i < count; ++i) Spawn("{name: Cell, RectTransform: {}}", &group);
    // Called by hand, so the positions can be read without running a frame.
    group.RequireComponent<CenteredRowsLayout>().Rebuild();
    std::vector<Vec2> positions;
    for (const auto& cell : group.GetComponentsInChildren<RectTransform>()) {
      positions.push_back(cell->AnchoredPosition);
    }
    return positions;
  }
};

TEST_F(RowsAndGradientsTest, RowsGrowLongerOnlyWhenThereWouldBeTooManyFullOnes) {
  struct Case {
    std::string settings;
    int count;
    std::vector<int> lengths;
  };
  // By default nine cells fill two rows of 4 and leave 1. Twelve would fill three, so the rows
  // grow to 6 and 6 instead. A capacity or row limit of 0 puts everything in one row.
  for (const Case& c : {Case{"", 9, {4, 4, 1}},
                        {"", 12, {6, 6}},
                        {"", 0, {}},
                        {"uniformDistribution: true", 5, {3, 2}},
                        {"rowCapacity: 2, reverse: true", 5, {1, 2, 2}},
                        {"rowCapacity: 0", 5, {5}},
                        {"maxRows: 0", 5, {5}}}) {
    SCOPED_TRACE(fmt::format("{} children, {}", c.count, c.settings));
    std::vector<int> lengths;
    for (const Vec2 position : Arrange(c.settings, c.count)) {
      // Rows lie 200 apart going down, so y = -400 is row 2 and the list grows to three entries.
      // This counts correctly as long as cells arrive from the top row to the bottom one.
      lengths.resize(static_cast<std::size_t>(-position.y / 200) + 1);
      ++lengths.back();
    }
    EXPECT_EQ(lengths, c.lengths);
  }
}

TEST_F(RowsAndGradientsTest, EveryRowIsCentredOnTheOffset) {
  // Cells are 300 apart. Three sit at -300, 0 and 300 and two at -150 and 150, each moved by the
  // offset of 10; the second row is at 20 - 200 = -180.
  EXPECT_THAT(Arrange("rowCapacity: 3, offset: [10, 20]", 5),
              testing::ElementsAre(Vec2(-290, 20), Vec2(10, 20), Vec2(310, 20), Vec2(-140, -180),
                                   Vec2(160, -180)));
}

TEST_F(RowsAndGradientsTest, AVertexIsTintedByItsPlaceBetweenTheCorners) {
  UICornersGradient gradient;
  gradient.Model =
      Gradient4CornerModel::FromColors({1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, Color(0));
  const Rect area{{100, -50}, {300, 50}};
  std::array<CanvasVertex, 3> vertices{{{.Position = {100, 50}},
                                        {.Position = {100, -50}},
                                        {.Position = {200, 0}, .Color = {1, 0.5F, 1, 1}}}};

  gradient.ModifyMesh(vertices, area);

  EXPECT_THAT(vertices[0].Color, IsNear(Color(1, 0, 0, 1), 1e-5F));
  EXPECT_THAT(vertices[1].Color, IsNear(Color(0, 0, 1, 1), 1e-5F));
  // The centre takes the mean of the four corners, (0.25, 0.25, 0.25, 0.75), multiplied by the
  // vertex's own colour, which halves the green to 0.125.
  EXPECT_THAT(vertices[2].Color, IsNear(Color(0.25F, 0.125F, 0.25F, 0.75F), 1e-5F));
  EXPECT_THAT(UIGradientUtils::LocalPositionMatrix(area, {0, 1})(area.Min),
              IsNear(Vec2(1, 0), 1e-5F));
}

TEST_F(RowsAndGradientsTest, ATierOutsideThePresetsTakesTheNearest) {
  struct Case {
    std::string_view manager;
    int tier;
    Vec3 left;
  };
  // Tiers below the first preset or above the last are clamped. WeaponColorManagerUI already gives
  // at tier 3 the colour that ColorManagerUI gives at 9.
  for (const Case c : {Case{"ColorManagerUI", -1, {125, 125, 125}},
                       {"ColorManagerUI", 3, {200, 90, 255}},
                       {"ColorManagerUI", 9, {255, 243, 135}},
                       {"WeaponColorManagerUI", 3, {255, 243, 135}}}) {
    SCOPED_TRACE(fmt::format("{}, tier {}", c.manager, c.tier));
    SceneObject& icon = Spawn(
        fmt::format("{{name: Icon, Image: {{}}, UICornersGradient: {{}}, {}: {{}}}}", c.manager));
    // Looked up as ColorManagerUI for both managers, so the lookup has to find the weapon one
    // through its base type.
    icon.RequireComponent<ColorManagerUI>().SetGradientColors(c.tier);
    EXPECT_THAT(Vec3(icon.RequireComponent<UICornersGradient>().Model.TopLeft) * 255.F,
                IsNear(c.left, 0.01F));
  }
}

}  // namespace
