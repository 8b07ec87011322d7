/*
 * Checks which cells a Scatter fills and that its random choices belong to places rather than to
 * objects. Pieces spawns one, has it draw into a list of its own and returns the positions in that
 * list.
 */
#include "Engine/Rendering/Drawables/Scatter.h"

#include <fmt/format.h>

#include "Engine/Rendering/DrawList.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace {

class ScatterTest : public EngineTest {
 protected:
  static std::vector<Vec3> Pieces(std::string_view place, std::string_view fields) {
    DrawList list;
    // Empty fields leave a trailing comma, which YAML allows in a flow mapping.
    Spawn(fmt::format("{{{}, Scatter: {{models: [{{parts: [{{box: 1}}]}}], {}}}}}", place, fields))
        .RequireComponent<Scatter>()
        .Draw(list);
    std::vector<Vec3> pieces;
    for (const auto& item : list.Solids) pieces.emplace_back(item.Placement[3]);
    return pieces;
  }
};

TEST_F(ScatterTest, FillsTheCellsOfItsRectangleOrAFrameAroundIt) {
  // The rectangle runs from x = 3.5 to 5.5 and so holds the cells centred on 4 and 5.
  EXPECT_THAT(Pieces("at: [4.5, 0, 2], scale: [2, 1, 1]", ""),
              testing::ElementsAre(Vec3(4, 0, 2), Vec3(5, 0, 2)));
  // The margin widens 3 to 3 + 2 * 2 = 7 cells a side, and hollow leaves the inner 5 by 5 empty.
  EXPECT_EQ(Pieces("scale: 3", "margin: 2, hollow: 1").size(), 7 * 7 - 5 * 5);
}

TEST_F(ScatterTest, WhatStandsOnASpotDependsOnTheSpotAlone) {
  const char* fields = "chance: 0.5, jitter: 0.3";
  const auto wide = Pieces("scale: 20", fields);

  // Half of 20 * 20 cells is 200, and 40 is four standard deviations.
  EXPECT_NEAR(static_cast<double>(wide.size()), 200, 40);
  // Positions are compared exactly, so the jitter too must be the same for a spot whichever object
  // fills it.
  EXPECT_THAT(Pieces("at: [3, 0, 3], scale: 4", fields), testing::IsSubsetOf(wide));
}

}  // namespace
