#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Scenes.h"
#include "Support/GameTest.h"
#include "Support/HudPanels.h"

namespace {

using namespace Engine;
using namespace Playtest;

/// How far from the hero a guard or a pickup is on the way that he is about to take: as far as he
/// sees and aims by himself, and farther than any guard sees.
constexpr float NearTheWay = 10;

/// What a level's start shows.
struct Framing {
  float outside = 0;  ///< The share of the screen that shows ground beyond the level.
  float hero = 0;     ///< How high up the screen the hero's feet are.
  /// The hero, and the guards and pickups near him, that the HUD covers.
  std::vector<std::string> hidden;
};

bool IsPickup(const Actor& actor) {
  if (actor.EffectExists("Hideout")) return false;
  const int layer = actor.Object().Layer;
  return layer == *Layers::Find("Pickups") || layer == *Layers::Find("Collectables");
}

/// The panel under which the feet or the head of someone this tall stands, if any.
std::optional<std::string> Under(const std::vector<HudPanel>& panels, Vec3 feet, float height) {
  const Camera& camera = Service<Camera>();
  for (const Vec3 point : {feet, feet + Vec3(0, height, 0)}) {
    const Vec2 seen(camera.WorldToViewportPoint(point));
    for (const HudPanel& panel : panels) {
      if (panel.area.Contains(seen)) return panel.name;
    }
  }
  return {};
}

/// The share of the screen that shows ground beyond this floor, or sky.
float OutsideShare(const Bounds& floor) {
  const Camera& camera = Service<Camera>();
  constexpr int Steps = 240;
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
  return float(outside) / (Steps * Steps);
}

/// What the start of the level shows, of guards and pickups as far as this from the hero.
Framing Measure(float near) {
  const auto& level = Service<GameModel::Game::GameData>().Level;
  const Actor& player = *level.Player();
  const Vec3 hero = PositionOf(player);
  Framing framing{OutsideShare(level.CameraBounds->WorldBounds()),
                  Service<Camera>().WorldToViewportPoint(hero).y,
                  {}};

  // The hero stands clear of the stick's resting place too, where the thumb goes.
  if (const auto panel = Under(HudPanels({"Info", "Weapons", "Tools", "InputPanel"}), hero, 1.8F)) {
    framing.hidden.push_back(fmt::format("Player under {}", *panel));
  }
  // The stick follows the thumb, and the arrows and the bars over heads what they point at.
  const std::vector<HudPanel> panels = HudPanels({"Info", "Weapons", "Tools"});
  const auto guards = level.Enemies();
  for (const auto& [id, actor] : level.Actors) {
    if (!actor || actor->IsDead() || actor.Get() == &player) continue;
    const bool guard = std::ranges::count(guards, actor) > 0;
    if (!guard && !IsPickup(*actor)) continue;
    const Vec3 feet = PositionOf(*actor);
    const float away = glm::distance(Vec2(feet.x, feet.z), Vec2(hero.x, hero.z));
    if (away > near) continue;
    if (const auto panel = Under(panels, feet, guard ? 1.8F : 0.5F)) {
      framing.hidden.push_back(fmt::format("{}@{:.0f} under {}", id, away, *panel));
    }
  }
  return framing;
}

class LongFramingTest : public GameTest {
 protected:
  /// Every shipped level, in the order of their stages.
  static std::vector<std::string> EveryLevel() {
    std::vector<std::string> ids;
    for (const std::string_view stage : {"Jungle", "Desert", "Base"}) {
      for (int number = 1; number <= 10; ++number)
        ids.push_back(fmt::format("{}{:02}", stage, number));
    }
    return ids;
  }

  /// Before the launch: a session of these levels, in this order.
  void UseSession(std::span<const std::string> ids) const {
    std::string slots = "levelNumber,levelIds,coinRewardAmount,stageType,gemRewardAmount\n";
    for (std::size_t slot = 0; slot < ids.size(); ++slot) {
      slots += fmt::format("{},[{}],10,1,2\n", slot + 1, ids[slot]);
    }
    WriteAsset("tables/LevelGeneration.csv", slots);
  }
};

TEST_F(LongFramingTest, EveryLevelStartsWithTheWayAheadInViewOnEveryWindow) {
  constexpr float MostOutside = 0.1F;
  // As long as a session, so that the level strip is as wide as a player sees it.
  constexpr std::size_t SessionLength = 7;
  const std::vector<std::string> ids = EveryLevel();
  for (const Vec2 window : WindowShapes) {
    for (std::size_t first = 0; first < ids.size(); first += SessionLength) {
      const auto session =
          std::span(ids).subspan(first, std::min(SessionLength, ids.size() - first));
      UseSession(session);
      driver.emplace(Entry::GameSettings{assetFolder.Path(), dataFolder.Path()}, window);
      driver->Until("MainScreen", 5);
      TapFor("PlayButton", "none");
      for (std::size_t slot = 0; slot < session.size(); ++slot) {
        SCOPED_TRACE(fmt::format("{} at {} x {}", session[slot], window.x, window.y));
        if (slot > 0) {
          driver->Debug("PendingLevel", std::to_string(slot + 1));
          driver->Debug("ApplyPendingLevel");
          driver->Until("none", 5);
        }
        ASSERT_EQ(CurrentLevelId(), session[slot]);
        driver->Wait(0.5F);
        const Framing framing = Measure(NearTheWay);
        fmt::print("{:>4}x{:<4} {:8} outside {:5.1f} %  hero at {:4.2f}  hidden {}\n", window.x,
                   window.y, session[slot], 100 * framing.outside, framing.hero,
                   fmt::join(framing.hidden, " "));
        EXPECT_LE(framing.outside, MostOutside);
        EXPECT_THAT(framing.hidden, testing::IsEmpty());
      }
    }
  }
}

}  // namespace
