#include <fmt/format.h>

#include <string>
#include <vector>

#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/TextLabel.h"
#include "Engine/Core/Application.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Drawables/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Scenes.h"
#include "Runtime/Behaviours/Shop/ShopZone.h"
#include "Support/GameTest.h"
#include "Support/HudPanels.h"

namespace {

using namespace Engine;
using namespace Playtest;

/// How long the level strip shows after a level starts, and then a little for it to fade out.
constexpr float LevelStripSeconds = 6;

/// The level that each stage's shop slot holds.
const char* const ShopLevels[] = {"Jungle06", "Desert06", "Base06"};

/// Something shown and the part of the screen that it takes, in viewport units.
struct Shown {
  std::string name;
  Rect area;
};

Rect BoundsOf(const std::vector<Vec2>& points) {
  Rect bounds{points.front(), points.front()};
  for (const Vec2 point : points) {
    bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
  }
  return bounds;
}

/// The bounds of a part of a canvas object's own space, in viewport units.
Rect OnScreen(const SceneObject& object, const Rect& area) {
  const Placement place = Placement::Of(object);
  const Canvas& canvas = *object.GetComponentInParent<Canvas>();
  const Camera& camera = Service<Camera>();
  const glm::mat3 toWorld = canvas.ToWorld(camera);
  const PlaneMap toScreen = canvas.ToScreen();
  const Vec2 screen = Application::Get().ScreenSize;
  std::vector<Vec2> corners;
  for (const Vec2 corner :
       {area.Min, area.Max, Vec2(area.Min.x, area.Max.y), Vec2(area.Max.x, area.Min.y)}) {
    const Vec2 point = place.ToCanvas(corner);
    corners.push_back(canvas.Space == CanvasSpace::World
                          ? Vec2(camera.WorldToViewportPoint(toWorld * Vec3(point, 1)))
                          : toScreen(point) / screen);
  }
  return BoundsOf(corners);
}

/// A text, with the room that it needs to read as a text of its own: more than lies between the
/// lines of one text, which are a fifth of an em apart.
Shown Spaced(const TextLabel& label) {
  Rect area = label.TextArea();
  const Vec2 room(0.1F * label.ShownSize());
  area = {area.Min - room, area.Max + room};
  return {fmt::format("{} \"{}\"", label.Object().Path(), label.Text()),
          OnScreen(label.Object(), area)};
}

std::vector<const Runtime::Behaviours::ShopView*> Shops() {
  std::vector<const Runtime::Behaviours::ShopView*> shops;
  for (const SceneObject* root : Scenes::Roots()) {
    for (const auto& view : root->GetComponentsInChildren<Runtime::Behaviours::ShopView>()) {
      shops.push_back(view.Get());
    }
  }
  return shops;
}

bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

/// The texts of every shop card of the level that the screen shows any of: a card wholly off the
/// screen is out of sight.
std::vector<Shown> CardTexts() {
  const Rect screen{Vec2(0), Vec2(1)};
  std::vector<Shown> shown;
  for (const auto* view : Shops()) {
    for (const auto& label : view->Object().GetComponentsInChildren<TextLabel>(Among::Active)) {
      if (label->Text().empty()) continue;
      const Shown text = Spaced(*label);
      if (Overlap(text.area, screen)) shown.push_back(text);
    }
  }
  return shown;
}

/// The hero, who stands in front of the card of the pad that it is on: its capsule, as tall as its
/// model is drawn, and the gun in its hands.
Shown Hero() {
  const auto& hero = *Service<GameModel::Game::GameData>().Level.Player();
  const auto& capsule = hero.Object().RequireComponent<CharacterController>();
  const float scale =
      hero.Object().FindChild("Representation")->FindChild("Body")->GetTransform().Scale().y;
  const Vec3 feet = hero.GetTransform().Position();
  const float radius = capsule.Radius() * scale;
  const Camera& camera = Service<Camera>();
  const Transform& eye = camera.GetTransform();
  std::vector<Vec2> outline;
  for (const float along : {radius, capsule.Height() * scale - radius}) {
    for (const Vec3 side : {eye.Up(), -eye.Up(), eye.Right(), -eye.Right()}) {
      const Vec3 point = feet + Vec3(0, along, 0) + side * radius;
      outline.push_back(Vec2(camera.WorldToViewportPoint(point)));
    }
  }
  for (const auto& gun : hero.Object().GetComponentsInChildren<MeshRenderer>(Among::Active)) {
    if (gun->Object().Parent()->Name() != "Gun") continue;
    const Bounds bounds = gun->WorldBounds();
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 pick(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
      outline.push_back(
          Vec2(camera.WorldToViewportPoint(bounds.Min() + pick * 2.F * bounds.Extents)));
    }
  }
  return {"the hero", BoundsOf(outline)};
}

/// Where the texts of the cards that are in sight run into each other, into the hero, into the HUD
/// or off the screen, as the screen shows them.
std::vector<std::string> Clashes() {
  std::vector<std::string> clashes;
  const auto texts = CardTexts();
  const Shown hero = Hero();
  const auto hud = HudPanels({"Info", "Weapons", "Tools"});
  const Rect screen{Vec2(0), Vec2(1)};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      if (Overlap(texts[i].area, texts[j].area)) {
        clashes.push_back(texts[i].name + " runs into " + texts[j].name);
      }
    }
    if (Overlap(texts[i].area, hero.area)) {
      clashes.push_back(texts[i].name + " lies under the hero");
    }
    for (const HudPanel& panel : hud) {
      if (Overlap(texts[i].area, panel.area)) {
        clashes.push_back(texts[i].name + " lies under " + panel.name);
      }
    }
    if (texts[i].area.Intersection(screen) != texts[i].area) {
      clashes.push_back(texts[i].name + " is cut by the screen's edge");
    }
  }
  return clashes;
}

class ShopCardTest : public GameTest {
 protected:
  /// A session whose fourth, fifth and sixth levels are the shipped shops.
  void PlayTheShops() const {
    std::string slots = "levelNumber,levelIds,coinRewardAmount,stageType,gemRewardAmount\n";
    const char* const levels[] = {"Jungle01",    "Jungle02",    "Jungle04", ShopLevels[0],
                                  ShopLevels[1], ShopLevels[2], "Jungle10"};
    for (int slot = 0; slot < 7; ++slot) {
      slots += fmt::format("{},[{}],10,1,2\n", slot + 1, levels[slot]);
    }
    WriteAsset("tables/LevelGeneration.csv", slots);
  }
};

TEST_F(ShopCardTest, NoTextRunsIntoAnotherOrHidesBehindTheHeroOrTheHudFromTheStartOrAnyPad) {
  PlayTheShops();
  for (const Vec2 window : WindowShapes) {
    driver.emplace(Entry::GameSettings{assetFolder.Path(), dataFolder.Path()}, window);
    driver->Until("MainScreen", 5);
    TapFor("PlayButton", "none");
    for (int level = 4; level <= 6; ++level) {
      const std::string id = ShopLevels[level - 4];
      SCOPED_TRACE(fmt::format("{} at {} x {}", id, window.x, window.y));
      driver->Debug("PendingLevel", std::to_string(level));
      driver->Debug("ApplyPendingLevel");
      driver->Until("none", 5);
      ASSERT_EQ(CurrentLevelId(), id);
      driver->Wait(0.5F);
      const auto shops = Shops();
      EXPECT_THAT(Clashes(), testing::IsEmpty()) << "at the start";
      // The level strip shows for its first seconds only, and a hero on a pad has walked there
      // for longer than that: the pads are seen as it left them.
      driver->Wait(LevelStripSeconds);
      int pad = 0;
      for (const auto* shop : shops) {
        for (const auto& slot : shop->Items) {
          ASSERT_TRUE(slot);
          // Long enough for the camera to settle, and too short for a sale.
          PlayerActor().GetTransform().SetPosition(slot->Object().GetTransform().Position());
          driver->Wait(1);
          EXPECT_THAT(Clashes(), testing::IsEmpty()) << "on pad " << pad++;
        }
      }
    }
  }
}

}  // namespace
