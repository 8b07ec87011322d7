#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/TextLabel.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Drawables/MeshRenderer.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Scenes.h"
#include "GameModel/Services/Localization/Localization.h"
#include "Representation/Gameplay/FOV/Cones/OptimizedFov.h"
#include "Runtime/Behaviours/Health/Damage.h"
#include "Support/GameTest.h"

namespace {

using namespace Engine;
using namespace Playtest;
using Representation::Gameplay::FOV::OptimizedFov;

/// A colour as the screen shows it (sRGB), in CIELAB under daylight (D65).
Vec3 ToLab(Color color) {
  const auto linear = [](float c) {
    return c <= 0.04045F ? c / 12.92F : std::pow((c + 0.055F) / 1.055F, 2.4F);
  };
  const Vec3 rgb(linear(color.r), linear(color.g), linear(color.b));
  const glm::mat3 toXyz = glm::transpose(
      glm::mat3(0.4124F, 0.3576F, 0.1805F, 0.2126F, 0.7152F, 0.0722F, 0.0193F, 0.1192F, 0.9505F));
  const Vec3 xyz = toXyz * rgb / Vec3(0.95047F, 1, 1.08883F);
  const auto f = [](float t) {
    constexpr float Edge = 216.F / 24389;
    return t > Edge ? std::cbrt(t) : (24389.F / 27 * t + 16) / 116;
  };
  const Vec3 g(f(xyz.x), f(xyz.y), f(xyz.z));
  return {116 * g.y - 16, 500 * (g.x - g.y), 200 * (g.y - g.z)};
}

/// CIE76: the distance in CIELAB.
float DeltaE(Color a, Color b) { return glm::distance(ToLab(a), ToLab(b)); }

/// One kind of a stage's ground, as its levels lay it: a cell of the plan, and maybe a deck of
/// coloured tiles over the room.
struct Ground {
  std::string_view kit;
  std::string_view name;
  char cell;
  std::string_view deck = "";
};

void PrintTo(const Ground& ground, std::ostream* out) { *out << ground.name; }

/// A room floored with one kind of ground, in which a guard looks along it, away from the player.
std::string FlooredWith(const Ground& ground) {
  std::string plan = R"(
  #############
  #...........#
  #...........#
  #...........#
  #.a.........#
  #...........#
  #.....z.....#
  #...........#
  #...........#
  #...........#
  #...........#
  #.....P.....#
  #...........#
  #############)";
  std::ranges::replace(plan, '.', ground.cell);
  // A deck is centred on z; without one, z is ground like the rest.
  if (ground.deck.empty()) std::ranges::replace(plan, 'z', ground.cell);
  std::string deck;
  if (!ground.deck.empty()) {
    deck = fmt::format(
        "  - {{template: Deck, at: $z, with: {{width: 11, length: 11, color: \"{}\"}}}}\n",
        ground.deck);
  }
  return fmt::format(R"(
base: {}
plan: |{}
objects:
  - {{template: Sentry, with: {{id: 1, post: $a, facing: 90, then: 90}}}}
{})",
                     ground.kit, plan, deck);
}

/// A stall of weapons and one of tools, whose slots show how many sales they have left, and a
/// guard out of the way.
const char* const Bazaar = R"(
base: JungleLevel
plan: |
  ###########
  #.........#
  #.a.......#
  #########.#
  #.........#
  #....t....#
  #.........#
  #.........#
  #.........#
  #....s....#
  #.........#
  #.........#
  #....P....#
  ###########
objects:
  - {template: JungleWeaponShop, at: $s}
  - {template: ToolShop, at: $t}
  - {template: Sentry, with: {id: 1, post: $a, facing: 290, then: 300}}
)";

/// How tall the em of a label is on the screen, in pixels, as its canvas and the camera show it.
float EmOnScreen(const TextLabel& label) {
  const Placement place = Placement::Of(label.Object());
  const Vec2 foot = place.ToCanvas(place.Area.Center());
  const Vec2 head = place.ToCanvas(place.Area.Center() + Vec2(0, label.ShownSize()));
  const Canvas& canvas = *label.Object().GetComponentInParent<Canvas>();
  if (canvas.Space == CanvasSpace::Screen) {
    const PlaneMap toScreen = canvas.ToScreen();
    return glm::distance(toScreen(foot), toScreen(head));
  }
  const Camera& camera = Service<Camera>();
  const glm::mat3 toWorld = canvas.ToWorld(camera);
  const auto onScreen = [&](Vec2 point) {
    return Vec2(camera.WorldToScreenPoint(toWorld * Vec3(point, 1)));
  };
  return glm::distance(onScreen(foot), onScreen(head));
}

std::vector<Ref<TextLabel>> ShownLabels(const SceneObject& root) {
  auto labels = root.GetComponentsInChildren<TextLabel>(Among::Active);
  std::erase_if(labels, [](const auto& label) { return label->Text().empty(); });
  return labels;
}

std::vector<Ref<TextLabel>> LabelsInTheWorld() {
  std::vector<Ref<TextLabel>> labels;
  for (const SceneObject* root : Scenes::Roots()) {
    for (const auto& label : ShownLabels(*root)) {
      if (label->Object().GetComponentInParent<Canvas>()->Space == CanvasSpace::World) {
        labels.push_back(label);
      }
    }
  }
  return labels;
}

class ReadabilityTest : public GameTest {
 protected:
  static Actor& Guard() { return *Data().Level.Enemies().at(0); }

  /// For every pixel of the cone as the game draws it, how far it lies from the same pixel drawn
  /// without the cone: the ground beneath it. Sorted.
  static std::vector<float> ConeContrast(OptimizedFov& cone) {
    Renderer& renderer = Renderer::Get();
    const Bitmap drawn = renderer.Capture();
    cone.renderer->SetEnabled(false);
    const Bitmap bare = renderer.Capture();
    cone.renderer->SetEnabled(true);
    // The cone is translucent, and fades towards its rim: it covers where black paint and white
    // paint draw differently. Bodies and props that stand on it hide it from both.
    const Color paint = cone.VertexColor;
    const auto paintedIn = [&](Color color) {
      cone.VertexColor = color;
      cone.Draw();
      return renderer.Capture();
    };
    const Bitmap black = paintedIn(Color(0, 0, 0, 1));
    const Bitmap white = paintedIn(Color(1));
    cone.VertexColor = paint;
    cone.Draw();

    std::vector<float> contrast;
    for (int y = 0; y < drawn.Height; ++y) {
      for (int x = 0; x < drawn.Width; ++x) {
        if (white.At(x, y).g - black.At(x, y).g < 0.25F) continue;
        contrast.push_back(DeltaE(drawn.At(x, y), bare.At(x, y)));
      }
    }
    std::ranges::sort(contrast);
    return contrast;
  }

  /// What a shop card may name: every ware of every shop that a level can hold.
  static std::vector<std::string> WaresOfTheLevelsShops() {
    std::vector<std::string> names;
    const auto& configs = Data().Configs;
    for (const auto& [id, sheet] : configs.Attributes) {
      const auto* shopId = sheet->Strings.Find("ShopZone-ShopId");
      if (!shopId) continue;
      for (const auto& [item, entry] : configs.Shops.At((*shopId)->Value).Entries) {
        names.push_back(Service<GameModel::Services::Localization>().GetTranslation(item));
      }
    }
    return names;
  }

  static void ExpectTallerThan(const TextLabel& label, float least) {
    EXPECT_GE(EmOnScreen(label), least) << label.Object().Path() << ": " << label.Text();
    EXPECT_FALSE(label.Overflows()) << label.Object().Path() << ": " << label.Text();
  }

  /// Every text in the world, and every name that a shop card may show in place of its own.
  static void ExpectWorldTextsToBeAsTallAs(float least) {
    for (const auto& label : LabelsInTheWorld()) ExpectTallerThan(*label, least);
    TextLabel& name = Scenes::FindObject("ShopItemZone (0)/ShopSlotView/Card/Name")
                          ->RequireComponent<TextLabel>();
    const std::string shown = name.Text();
    for (const std::string& ware : WaresOfTheLevelsShops()) {
      name.SetText(ware);
      ExpectTallerThan(name, least);
    }
    name.SetText(shown);
  }
};

class ConeReadabilityTest : public ReadabilityTest, public testing::WithParamInterface<Ground> {};

TEST_P(ConeReadabilityTest, StandsOutFromTheGroundCalmWonderingAndAlarmed) {
  constexpr float LeastContrast = 25;
  // The faintest twentieth of a cone may lie below: its smoothed edge, and the ground that shows
  // through the blades of a tuft.
  constexpr float Faintest = 0.05F;
  UseLevels({FlooredWith(GetParam())});
  StartRun();
  driver->Wait(1);
  Actor& guard = Guard();
  OptimizedFov& cone = *guard.Object().GetComponentInChildren<OptimizedFov>();
  const auto expectContrast = [&](std::string_view mind) {
    const auto contrast = ConeContrast(cone);
    ASSERT_GT(contrast.size(), 10000U) << mind << ": the cone is out of sight";
    EXPECT_GE(contrast[std::size_t(Faintest * contrast.size())], LeastContrast)
        << mind << ", median " << contrast[contrast.size() / 2];
  };
  ASSERT_EQ(AlertOf(guard), 0);
  expectContrast("calm");
  // Just out of the player's reach, in the middle of the cone.
  PlayerActor().GetTransform().SetPosition(PositionOf(guard) + Vec3(5.5F, 0, 0));
  ASSERT_TRUE(driver->WaitUntil([&] { return AlertOf(guard) > 0.4F; }, 3));
  expectContrast("wondering");
  ASSERT_TRUE(driver->WaitUntil([&] { return AlertOf(guard) > 0.99F; }, 5));
  expectContrast("alarmed");
}

// Every kind of ground that the levels lay where guards look: not water, which stops feet.
INSTANTIATE_TEST_SUITE_P(
    EveryStagesGround, ConeReadabilityTest,
    testing::Values(
        Ground{"JungleLevel", "JungleGrass", '.'}, Ground{"JungleLevel", "JungleTrack", ':'},
        Ground{"JungleLevel", "JunglePaving", '_'}, Ground{"JungleLevel", "JungleBridge", '+'},
        Ground{"JungleLevel", "JungleFerns", ','}, Ground{"DesertLevel", "DesertSand", '.'},
        Ground{"DesertLevel", "DesertTrack", ':'}, Ground{"DesertLevel", "DesertPaving", '_'},
        Ground{"DesertLevel", "DesertRails", '+'}, Ground{"DesertLevel", "DesertBones", ','},
        Ground{"BaseLevel", "BasePlates", '.'}, Ground{"BaseLevel", "BaseWalkway", ':'},
        Ground{"BaseLevel", "BaseStripes", ','}, Ground{"BaseLevel", "BaseCatwalk", '+'},
        // The deck's own tint, and those that the levels give it.
        Ground{"BaseLevel", "BaseDeck", '.', "#55808c"},
        Ground{"BaseLevel", "BaseVioletDeck", '.', "#6a6296"},
        Ground{"BaseLevel", "BaseGreenDeck", '.', "#4f7a70"},
        Ground{"BaseLevel", "BaseOliveDeck", '.', "#6e7266"},
        Ground{"BaseLevel", "BaseMauveDeck", '.', "#7a6f70"},
        Ground{"BaseLevel", "BaseRustDeck", '.', "#8a6a6a"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReadabilityTest, EveryTextInTheWorldIsAsTallAsTheHudsSmallestLabel) {
  UseLevels({Bazaar});
  for (const Vec2 window : {Vec2(360, 800), Vec2(540, 960), Vec2(720, 1680), Vec2(1280, 720)}) {
    SCOPED_TRACE(fmt::format("{} x {}", window.x, window.y));
    driver.emplace(Entry::GameSettings{assetFolder.Path(), dataFolder.Path()}, window);
    driver->Until("MainScreen", 5);
    TapFor("PlayButton", "none");
    Guard().ApplyEffect("Damage", Runtime::Behaviours::MakeDamagePacket(Data().Configs, 1, 1));
    // Until the number has popped up to its full size.
    driver->Wait(0.25F);
    ASSERT_TRUE(std::ranges::any_of(LabelsInTheWorld(),
                                    [](const auto& label) { return label->Text() == "1"; }));
    float smallest = std::numeric_limits<float>::max();
    for (const auto& label : ShownLabels(*Scenes::FindObject("Hud"))) {
      smallest = std::min(smallest, EmOnScreen(*label));
    }
    ExpectWorldTextsToBeAsTallAs(smallest);

    // On a slot, with its card over the player's head, and before the sale.
    const Vec3 slot = Scenes::FindObject("ToolShop/ShopItemZone (1)")->GetTransform().Position();
    PlayerActor().GetTransform().SetPosition(slot);
    driver->Wait(0.5F);
    ExpectWorldTextsToBeAsTallAs(smallest);
  }
}

}  // namespace
