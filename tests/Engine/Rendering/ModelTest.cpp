/*
 * Builds models from short YAML parts and checks their geometry, placement, colors, sharing and
 * error reports. Build wraps one part in a model document, and Volume reduces the resulting mesh
 * to a number that can be worked out by hand. Tests about models that name other models write
 * those as assets first, since they are looked up by name during loading.
 */
#include "Engine/Rendering/Models/Model.h"

#include <fmt/format.h>

#include "Engine/Data/Resources.h"
#include "Support/EngineTest.h"

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class ModelTest : public EngineTest {
 protected:
  // The part always starts on the second line of the document, which is why errors in it are
  // expected at Thing.yaml:2.
  static std::shared_ptr<const Model> Build(std::string_view parts) {
    return Model::Load(Data::Parse(fmt::format("parts:\n- {}", parts), "Thing.yaml"));
  }

  /// Comes out right only for a closed surface whose every triangle faces outward.
  static float Volume(const Model& model) {
    // Only the first section is measured, so a part given here must not spread over several.
    const Geometry& shape = model.Sections.at(0)->Solid.Shape();
    float volume = 0;
    for (std::size_t i = 0; i < shape.Indices.size(); i += 3) {
      const auto corner = [&](std::size_t n) { return shape.Vertices[shape.Indices[i + n]]; };
      const Vec3 across = glm::cross(corner(1).Position - corner(0).Position,
                                     corner(2).Position - corner(0).Position);
      // The stored normal must agree with the one that the winding gives, so a flipped triangle
      // fails here even if the total hides it.
      EXPECT_THAT(corner(0).Normal, IsNear(glm::normalize(across), 0.01F));
      // Sums the signed volumes of tetrahedra between each triangle and one fixed point. The
      // offset of (1, 2, 3) cancels out over a closed surface, but a missing face leaves a
      // remainder that spoils the sum.
      volume += glm::dot(corner(0).Position + Vec3(1, 2, 3), across) / 6;
    }
    return volume;
  }
};

TEST_F(ModelTest, EveryShapeIsClosedAndFacesOutward) {
  // Some sums: the pyramid is 27 / 3 = 9, however it leans. The wedge is half its box, 3, and its
  // mirror image adds another 3. The lathe is a cylinder and a cone of pi each. Both prisms trace
  // the same L of area 3 in opposite directions, and both must face outward.
  const std::pair<const char*, float> cases[] = {
      {"{box: [1, 2, 3]}", 6},
      {"{box: 2, bevel: 0.1}", 7.885F},
      {"{box: 3, taper: 0, lean: [1, 0]}", 9},
      {"{wedge: [1, 2, 3], at: [4, 0, 0], mirror: x}", 6},
      {"{sphere: 2, sides: 64}", 4.17F},
      {"{dome: [2, 1, 2], sides: 64}", 2.09F},
      {"{cylinder: [2, 2, 1], axis: z, sides: 64}", 3.14F},
      {"{cone: [3, 2, 2], axis: x, sides: 64}", 3.14F},
      {"{torus: [3, 1, 3], sides: 64}", 3.14F},
      {"{lathe: [[1, 0], [1, 1], [0, 4]], sides: 64}", 6.27F},
      {"{prism: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], thickness: 2}", 6},
      {"{prism: [[2, 0], [2, 1], [1, 1], [1, 2], [0, 2], [0, 0]], thickness: 2, axis: z}", 6},
      {"{group: [{box: 1, scale: [1, 2, 1]}], repeat: {count: 3, at: [2, 0, 0]}}", 6}};
  for (const auto& [part, volume] : cases) EXPECT_NEAR(Volume(*Build(part)), volume, 0.02F) << part;
}

TEST_F(ModelTest, PartsArePlacedWithinTheirGroups) {
  const Bounds box =
      Build("{group: [{box: [1, 2, 1], base: [0, 0, 3]}], rotate: 90, at: [0, 1, 0]}")->LocalBounds;

  // The box stands on z = 3 within the group. Turning by 90 degrees carries that to x = 3, and
  // only then is the group raised by 1, so y runs from 1 to 3.
  EXPECT_THAT(box.Min(), IsNear(Vec3(2.5F, 1, -0.5F), 1e-4F));
  EXPECT_THAT(box.Max(), IsNear(Vec3(3.5F, 3, 0.5F), 1e-4F));
}

TEST_F(ModelTest, TheOutermostPaletteWinsAndEachVariantIsBuiltOnce) {
  WriteAsset("models/Hat.yaml", "{palette: {felt: '#ff0000'}, parts: [{box: 1, color: felt}]}");
  WriteAsset("models/Scout.yaml", "{palette: {felt: '#00ff00'}, parts: [{model: Hat}]}");
  const auto load = [](const char* name, const char* palette) {
    return Model::Load(Data::Parse(name, "Name"), Data::Parse(palette, "Palette"));
  };
  const auto color = [](const auto& model) {
    return model->Sections.at(0)->Solid.Shape().Vertices.at(0).Tint;
  };

  EXPECT_EQ(color(load("Hat", "{}")), Color(1, 0, 0, 1));
  EXPECT_EQ(color(load("Scout", "{}")), Color(0, 1, 0, 1));
  EXPECT_EQ(color(load("Scout", "felt: '#0000ff'")), Color(0, 0, 1, 1));
  // Compares pointers, not contents. A palette may be given as the name of a model that has one,
  // and two ways to the same colors must share one built model.
  EXPECT_EQ(load("Hat", "Scout"), load("Hat", "felt: '#00ff00'"));
}

TEST_F(ModelTest, AWrongPartIsReportedWithItsLine) {
  // The last case nests two repeats, which would make 256 * 256 = 65536 boxes from one short line.
  for (const char* part :
       {"{color: '#ffffff'}", "{box: 1, colour: red}", "{box: 1, color: red}", "{box: -1}",
        "{sphere: 1, sides: 100000}", "{box: 1, mirror: w}", "{model: Nowhere}", "{prism: []}",
        "{group: [{box: 1, repeat: {count: 256}}], repeat: {count: 256}}"}) {
    EXPECT_THAT([part] { Build(part); }, ThrowsMessage<DataError>(HasSubstr("Thing.yaml:2")))
        << part;
  }
  WriteAsset("models/Loop.yaml", "parts: [{model: Loop}]");
  // A model that includes itself is reported where the inclusion stands, in its own file, rather
  // than in the one that asked for it.
  EXPECT_THAT([] { Build("{model: Loop}"); }, ThrowsMessage<DataError>(HasSubstr("Loop.yaml:1")));
}

TEST_F(ModelTest, EveryShippedModelBuilds) {
  for (const std::string& name : Resources::Names("models")) {
    EXPECT_NO_THROW(Model::Load(Data::Parse(name, name))) << name;
  }
}

}  // namespace
