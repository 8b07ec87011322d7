#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/Graphic.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Core/Application.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Scenes.h"
#include "Support/GameTest.h"

namespace {

using namespace Engine;
using namespace Playtest;

/// Every shape of window between a tall phone's and a monitor's, and the phones that players hold.
const Vec2 Windows[] = {{400, 880},   {600, 1280},  {800, 1280}, {1080, 1920},
                        {1080, 2340}, {1080, 2520}, {1280, 800}, {1920, 1080}};

/// How far from the hero a guard or a pickup is on the way that the hero is about to take.
constexpr float NearTheWay = 16;

/// What a level's start shows, as shares of the screen.
struct Framing {
  float outside = 0;                ///< Ground beyond the level's floor.
  std::vector<std::string> hidden;  ///< Guards and pickups near the hero that the HUD covers.
};

/// The part of the screen that a graphic covers, in viewport units, when it can be seen at all.
std::optional<Rect> Covered(const Graphic& graphic) {
  float alpha = graphic.Color.a;
  for (const SceneObject* up = &graphic.Object(); up; up = up->Parent()) {
    if (const auto* group = up->GetComponent<CanvasGroup>()) alpha *= group->Alpha;
  }
  if (alpha < 0.1F) return {};
  const Placement place = Placement::Of(graphic.Object());
  const PlaneMap toScreen = graphic.Object().GetComponentInParent<Canvas>()->ToScreen();
  const Vec2 screen = Application::Get().ScreenSize;
  const Vec2 a = toScreen(place.ToCanvas(place.Area.Min)) / screen;
  const Vec2 b = toScreen(place.ToCanvas(place.Area.Max)) / screen;
  return Rect{glm::min(a, b), glm::max(a, b)};
}

/// The panels, buttons and labels that lie over the level: not the floating stick, the arrows or
/// the bars over heads, which follow what they point at.
std::vector<Rect> HudRects() {
  std::vector<Rect> rects;
  const SceneObject& hud = *Scenes::FindObject("Hud");
  for (const std::string_view part : {"Info", "Weapons", "Tools"}) {
    for (const auto& graphic :
         hud.FindChild(part)->GetComponentsInChildren<Graphic>(Among::Active)) {
      if (const auto rect = Covered(*graphic)) rects.push_back(*rect);
    }
  }
  return rects;
}

bool IsPickup(const Actor& actor) {
  if (actor.EffectExists("Hideout")) return false;
  const int layer = actor.Object().Layer;
  return layer == *Layers::Find("Pickups") || layer == *Layers::Find("Collectables");
}

/// The share of the screen that shows ground outside the level, and what of the way the HUD hides.
Framing Measure() {
  const Camera& camera = Service<Camera>();
  const auto& level = Service<GameModel::Game::GameData>().Level;
  const Actor& player = *level.Player();
  const Bounds floor = level.CameraBounds->WorldBounds();
  constexpr int Steps = 64;
  int outside = 0;
  for (int row = 0; row < Steps; ++row) {
    for (int column = 0; column < Steps; ++column) {
      const Ray ray = camera.ViewportPointToRay((Vec2(column, row) + 0.5F) / float(Steps));
      const float along = ray.Direction.y < 0 ? -ray.Origin.y / ray.Direction.y : -1;
      const Vec3 ground = ray.At(along);
      outside += along < 0 || ground.x < floor.Min().x || ground.x > floor.Max().x ||
                 ground.z < floor.Min().z || ground.z > floor.Max().z;
    }
  }
  Framing framing{float(outside) / (Steps * Steps), {}};

  const std::vector<Rect> hud = HudRects();
  const Vec3 hero = PositionOf(player);
  const auto guards = level.Enemies();
  for (const auto& [id, actor] : level.Actors) {
    if (!actor || actor->IsDead() || actor.Get() == &player) continue;
    const bool guard = std::ranges::count(guards, actor) > 0;
    if (!guard && !IsPickup(*actor)) continue;
    const Vec3 feet = PositionOf(*actor);
    if (glm::distance(Vec2(feet.x, feet.z), Vec2(hero.x, hero.z)) > NearTheWay) continue;
    // A guard hides under a panel when his feet or his head does.
    for (const Vec3 point : {feet, feet + Vec3(0, guard ? 1.8F : 0.5F, 0)}) {
      const Vec2 seen(camera.WorldToViewportPoint(point));
      if (std::ranges::any_of(hud, [&](const Rect& rect) { return rect.Contains(seen); })) {
        framing.hidden.push_back(fmt::format(
            "{}@{:.0f}", id, glm::distance(Vec2(feet.x, feet.z), Vec2(hero.x, hero.z))));
        break;
      }
    }
  }
  return framing;
}

class LongFramingTest : public GameTest {
 protected:
  /// One slot for each shipped level, in the order of their stages.
  std::vector<std::string> PlayEveryLevel() const {
    std::vector<std::string> ids;
    for (const std::string_view stage : {"Jungle", "Desert", "Base"}) {
      for (int number = 1; number <= 10; ++number)
        ids.push_back(fmt::format("{}{:02}", stage, number));
    }
    std::string slots = "levelNumber,levelIds,coinRewardAmount,stageType,gemRewardAmount\n";
    for (std::size_t slot = 0; slot < ids.size(); ++slot) {
      slots += fmt::format("{},[{}],10,1,2\n", slot + 1, ids[slot]);
    }
    WriteAsset("tables/LevelGeneration.csv", slots);
    return ids;
  }
};

TEST_F(LongFramingTest, EveryLevelStartsWithTheWayAheadInViewOnEveryWindow) {
  constexpr float MostOutside = 0.1F;
  const std::vector<std::string> ids = PlayEveryLevel();
  for (const Vec2 window : Windows) {
    driver.emplace(Entry::GameSettings{assetFolder.Path(), dataFolder.Path()}, window);
    driver->Until("MainScreen", 5);
    TapFor("PlayButton", "none");
    for (std::size_t slot = 0; slot < ids.size(); ++slot) {
      SCOPED_TRACE(fmt::format("{} at {} x {}", ids[slot], window.x, window.y));
      if (slot > 0) {
        driver->Debug("PendingLevel", std::to_string(slot + 1));
        driver->Debug("ApplyPendingLevel");
        driver->Until("none", 5);
      }
      ASSERT_EQ(CurrentLevelId(), ids[slot]);
      driver->Wait(0.5F);
      const Framing framing = Measure();
      fmt::print("{:>4}x{:<4} {:8} outside {:5.1f} %  hidden {}\n", window.x, window.y, ids[slot],
                 100 * framing.outside, fmt::join(framing.hidden, " "));
      EXPECT_LE(framing.outside, MostOutside);
      EXPECT_THAT(framing.hidden, testing::IsEmpty());
    }
  }
}

}  // namespace
