/*
 * Checks how scene files become objects: templates with params and overrides, plans drawn in text,
 * references by name and the reporting of mistakes. Lantern stands in for a game component and
 * offers one field of each kind that is tested. The fixture registers it and writes the Lamp
 * template, which the scenes then copy.
 */
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Scenes.h"
#include "Support/EngineTest.h"

using namespace Engine;
using testing::AllOf;
using testing::HasSubstr;

namespace {

enum class Mood { Calm, Angry };

struct Lantern final : Component {
  // Ties the names used in YAML to the members. A key without an entry here is refused as an
  // unknown field.
  void Describe(MemberTable& members) override {
    members.Field("glow", Glow);
    members.Field("mood", Temper);
    members.Field("range", Range);
    members.Field("bulb", Bulb);
    members.Field("twin", Twin);
  }

  Color Glow;
  Mood Temper = Mood::Calm;
  float Range = 0;
  Ref<Transform> Bulb;
  Ref<Lantern> Twin;
};

struct LoadingTest : EngineTest {
  LoadingTest() {
    ComponentRegistry::Add<Lantern>();
    WriteAsset("templates/Lamp.yaml", R"(
params: {glow: "#ff0000"}
Lantern: {glow: $glow, range: 2, bulb: Bulb}
children: [{name: Bulb, at: [0, 2, 0]}])");
  }
};

TEST_F(LoadingTest, CopiesOfATemplateTakeTheirOverridesAndReferToTheirOwnParts) {
  // A refers to B, which comes later in the file, so names can be resolved only after the objects
  // exist.
  LoadScene(R"(objects:
    - {name: A, template: Lamp, Lantern: {twin: B}}
    - name: B
      template: Lamp
      with: {glow: "#00ff0000"}
      at: [5, 0, 0]
      Lantern: {mood: Angry}
      overrides: {Bulb: {at: [0, 3, 0]}})");
  const Lantern& a = Get<Lantern>("A");
  EXPECT_EQ(a.Glow, Color(1, 0, 0, 1));
  EXPECT_EQ(a.Bulb->Position(), Vec3(0, 2, 0));
  EXPECT_EQ(a.Twin->Glow, Color(0, 1, 0, 0));
  // B's own place of 5 along x is added to the overridden height of 3. Had the reference gone to
  // A's bulb, it would read (0, 2, 0).
  EXPECT_EQ(a.Twin->Bulb->Position(), Vec3(5, 3, 0));
  EXPECT_EQ(a.Twin->Temper, Mood::Angry);
  // B sets only the mood, and the range from the template must survive the merge.
  EXPECT_EQ(a.Twin->Range, 2);
}

TEST_F(LoadingTest, APlanPlacesNumbersAndMergesItsCellsAndSizesWhatItsBaseLaysUnderIt) {
  WriteAsset("scenes/Yard.yaml", R"(
legend: {"#": {name: Wall, merge: true}, i: Lamp}
objects: [{name: Floor, at: $planCenter, scale: $planSize}])");
  // Row and column count from the bottom left, two units a cell. The lowest row holds its lamp in
  // the second column, hence (2, 0, 0), and numbering goes upward from there.
  LoadScene("base: Yard\ncell: 2\nplan: |\n  i###\n  i###\n   i\n");
  EXPECT_EQ(Object("Lamp 1").GetTransform().Position(), Vec3(2, 0, 0));
  EXPECT_EQ(Object("Lamp 3").GetTransform().Position(), Vec3(0, 0, 4));
  // The merged wall covers x = 2 to 6 and z = 2 to 4, measured between cell centres, so its middle
  // is (4, 0, 3). Its scale counts cells, 3 by 2, while the floor's size is in units: 4 * 2 by 3 *
  // 2.
  EXPECT_EQ(Object("Wall").GetTransform().Position(), Vec3(4, 0, 3));
  EXPECT_EQ(Object("Wall").GetTransform().Scale(), Vec3(3, 1, 2));
  EXPECT_EQ(Object("Floor").GetTransform().Scale(), Vec3(8, 1, 6));
}

TEST_F(LoadingTest, APlansSingleMarksAreParamsAndAChildIsCopiedForEachSetOfParams) {
  WriteAsset("templates/Stop.yaml", "{params: {id: 0, at: 0}, name: 'Stop ${id}', at: $at}");
  // The marks place no objects but give their positions as params. The single a sits in the third
  // column of the upper row, at (2, 0, 1), and b at the origin.
  const std::string plan = "legend: {a: [], b: [], c: []}\nplan: |\n  cca\n  b\n";
  LoadScene(plan + R"(
objects: [{children: [{template: Stop, withEach: [{id: 1, at: $a}, {id: 2, at: $b}]}]}])");
  EXPECT_EQ(Object("Stop 1").GetTransform().Position(), Vec3(2, 0, 1));
  EXPECT_EQ(Object("Stop 2").GetTransform().Position(), Vec3(0));
  // The plan holds two cells marked c, so $c has no single position to stand for.
  EXPECT_THROW(LoadScene(plan + "objects: [{at: $c}]", "Ambiguous"), DataError);
}

TEST_F(LoadingTest, AMistakeIsReportedWithItsFileAndLineAndLoadsNothing) {
  WriteAsset("templates/Hen.yaml", "\nchildren: [Egg]");
  WriteAsset("templates/Egg.yaml", "\n\ntemplate: Hen");
  struct Case {
    const char *object, *where, *reason;
  };
  for (const Case c : {
           Case{"{Lanturn: {}}", "TestScene.yaml:3", "unknown component 'Lanturn'"},
           {"{Lantern: {rnage: 1}}", "TestScene.yaml:3", "unknown field 'rnage'"},
           {"{Lantern: {range: far}}", "TestScene.yaml:3", "expected a number"},
           {"{Lantern: {range: nan}}", "TestScene.yaml:3", "expected a number"},
           {"{Lantern: {mood: Sad}}", "TestScene.yaml:3", "not one of Calm, Angry"},
           {"{Lantern: {bulb: Nowhere}}", "TestScene.yaml:3", "no object 'Nowhere'"},
           {"{Lantern: {twin: Bulb}}", "TestScene.yaml:3", "has no Lantern"},
           {"{template: Lamp, with: {hue: 1}}", "TestScene.yaml:3",
            "unknown param 'hue' for Lamp.yaml"},
           {"{template: Lamp, overrides: {Shade: {}}}", "TestScene.yaml:3", "no 'Shade'"},
           {"{at: 1, at: 2}", "TestScene.yaml:3", "written twice"},
           {"{layer: Sky}", "TestScene.yaml:3", "no layer 'Sky'"},
           {"{at: [1, 2}", "TestScene.yaml:3", "flow"},
           {"Lump", "TestScene.yaml:3", "no 'Lump'"},
           {"Hen", "Egg.yaml:3", "'Hen' includes itself"},
       }) {
    SCOPED_TRACE(c.object);
    EXPECT_THAT([&] { LoadScene(std::string("objects:\n  - Lamp\n  - ") + c.object); },
                testing::ThrowsMessage<DataError>(AllOf(HasSubstr(c.where), HasSubstr(c.reason))));
    EXPECT_THAT(Scenes::LoadedNames(), testing::IsEmpty());
  }
}

}  // namespace
