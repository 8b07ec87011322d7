#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/Graphic.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/TextLabel.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Scenes.h"
#include "GameModel/Input/InputModel.h"
#include "Representation/Gameplay/FOV/AttackRadiusIndicator.h"
#include "Representation/Gameplay/FOV/CircleRenderer.h"
#include "Runtime/Tutorial/TutorialManager.h"
#include "Runtime/Tutorial/TutorialSequence.h"
#include "Support/GameTest.h"
#include "Support/HudPanels.h"

namespace {

using namespace Engine;
using namespace Playtest;

/// What a player sees of the first level's start, with its first lesson up.
struct Sight {
  float ahead = 0;  ///< Metres of ground from the hero's feet to the top of the screen.
  /// Whether the half of the firing circle ahead of the hero lies within the screen.
  bool circleInside = true;
  /// Whether all of it does, once the hero has gone a little way into the level.
  bool wholeCircleInside = true;
  std::string lesson;
  float timeScale = 1;
  /// Each text's em and each other graphic's smaller side, in pixels, by its path.
  std::map<std::string, float> pixels;
};

std::string PathOf(const SceneObject& object) {
  std::string path = object.Name();
  for (const SceneObject* up = object.Parent(); up; up = up->Parent()) {
    path = up->Name() + "/" + path;
  }
  return path;
}

float EmPixels(const TextLabel& label) {
  const Placement place = Placement::Of(label.Object());
  const Vec2 foot = place.ToCanvas(place.Area.Center());
  const Vec2 head = place.ToCanvas(place.Area.Center() + Vec2(0, label.ShownSize()));
  const PlaneMap toScreen = label.Object().GetComponentInParent<Canvas>()->ToScreen();
  return glm::distance(toScreen(foot), toScreen(head));
}

/// Every graphic on the screen canvas that can be seen.
void MeasureGraphics(std::map<std::string, float>& pixels) {
  const SceneObject& canvas = *Scenes::FindObject("Canvas");
  const Vec2 screen = Application::Get().ScreenSize;
  for (const auto& graphic : canvas.GetComponentsInChildren<Graphic>(Among::Active)) {
    const auto covered = Covered(*graphic);
    if (!covered) continue;
    const auto* label = dynamic_cast<const TextLabel*>(graphic.Get());
    const Vec2 size = covered->area.Size() * screen;
    pixels[PathOf(graphic->Object())] = label ? EmPixels(*label) : std::min(size.x, size.y);
  }
}

std::string Lesson() {
  const auto sequence = Service<Runtime::Tutorial::TutorialManager>().LevelTutorial;
  return sequence && sequence->CurrentStep ? sequence->CurrentStep->StepId() : "none";
}

class ScreenShapeTest : public GameTest {
 protected:
  /// From a new save, on a window of this size.
  Sight Look(Vec2 window) {
    driver.emplace(Entry::GameSettings{assetFolder.Path(), dataFolder.Path()}, window);
    driver->Until("MainScreen", 5);
    Sight sight;
    std::map<std::string, float> menu;
    MeasureGraphics(menu);
    for (const auto& [path, size] : menu) sight.pixels["menu " + path] = size;
    TapFor("PlayButton", "none");
    driver->Wait(0.5F);

    const Camera& camera = Service<Camera>();
    const Vec3 hero = PositionOf(PlayerActor());
    const Ray top = camera.ViewportPointToRay({0.5F, 1});
    sight.ahead = top.At(-top.Origin.y / top.Direction.y).z - hero.z;

    const auto& circle =
        *PlayerActor()
             .Object()
             .GetComponentInChildren<Representation::Gameplay::FOV::AttackRadiusIndicator>()
             ->CircleRenderer;
    EXPECT_GT(circle.radius, 1);
    // At the start, the half of it ahead of the hero: the half behind him lies under the stick and
    // the weapons, and at a level's near edge below the screen, on a phone as on a monitor.
    sight.circleInside = CircleInside(circle, std::numbers::pi_v<float>);
    sight.lesson = Lesson();
    sight.timeScale = Time::Scale();
    MeasureGraphics(sight.pixels);

    // Into the level, once the lesson has let it go: away from the near edge the whole circle is
    // in sight, on a phone as on a monitor.
    driver->TapAt(camera.WorldToScreenPoint(PositionOf(*Data().Level.Enemies().at(0))));
    PlayerActor().GetTransform().SetPosition(hero + Vec3(0, 0, IntoTheLevel));
    driver->Wait(1);
    sight.wholeCircleInside = CircleInside(circle, 2 * std::numbers::pi_v<float>);
    return sight;
  }

  /// Whether the arc of the circle from its right, counter-clockwise, lies within the screen.
  static bool CircleInside(const Representation::Gameplay::FOV::CircleRenderer& circle, float arc) {
    const Camera& camera = Service<Camera>();
    bool inside = true;
    for (int step = 0; step <= 72; ++step) {
      const float angle = float(step) * arc / 72;
      const Vec3 point = circle.GetTransform().Position() +
                         circle.radius * Vec3(std::cos(angle), 0, std::sin(angle));
      const Vec3 seen = camera.WorldToViewportPoint(point);
      inside &= seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
    }
    return inside;
  }

  /// Metres up the first level from its start, still short of its first guard.
  static constexpr float IntoTheLevel = 6;
};

TEST_F(ScreenShapeTest, AWideWindowOrATabletPlaysAtLeastAsAPhoneOfItsHeightWould) {
  for (const Vec2 window : {Vec2(1920, 1080), Vec2(1280, 800), Vec2(2520, 1080), Vec2(768, 1024)}) {
    SCOPED_TRACE(fmt::format("{} x {}", window.x, window.y));
    const Vec2 phone(std::round(window.y * 9 / 16), window.y);
    const Sight wide = Look(window);
    const Sight narrow = Look(phone);
    fmt::print(
        "{:>4}x{:<4} ahead {:.1f} m (phone {:.1f}), circle inside {} (whole {}, phone {}), lesson "
        "{} "
        "at {}\n",
        window.x, window.y, wide.ahead, narrow.ahead, wide.circleInside, wide.wholeCircleInside,
        narrow.wholeCircleInside, wide.lesson, wide.timeScale);

    EXPECT_GE(wide.ahead, narrow.ahead - 0.05F);
    EXPECT_TRUE(wide.circleInside);
    EXPECT_TRUE(wide.wholeCircleInside);
    EXPECT_EQ(wide.lesson, "Cones");
    EXPECT_EQ(wide.timeScale, 0);
    std::string smaller;
    for (const auto& [path, size] : narrow.pixels) {
      const auto seen = wide.pixels.find(path);
      if (seen != wide.pixels.end() && seen->second < size - 0.5F) {
        smaller += fmt::format("\n  {}: {:.1f} px, {:.1f} on the phone", path, seen->second, size);
      }
    }
    EXPECT_EQ(smaller, "");
    EXPECT_GT(wide.pixels.size(), 50U);
  }
}

/// What a lesson's bubble of text covers, of the hero and of what the lesson points at.
std::vector<std::string> CoveredByTheBubble(const std::vector<std::pair<std::string, Rect>>& kept) {
  const auto bubble = Covered(Scenes::FindObject("Tutorial/Bubble")->RequireComponent<Graphic>());
  if (!bubble) return {"no bubble"};
  std::vector<std::string> covered;
  for (const auto& [name, area] : kept) {
    if (!bubble->area.Intersection(area).IsEmpty()) covered.push_back(Lesson() + ": " + name);
  }
  return covered;
}

/// Where someone this tall stands on the screen, in viewport units, from his feet to his head.
Rect Standing(Vec3 feet, float height) {
  const Camera& camera = Service<Camera>();
  const Vec2 low(camera.WorldToViewportPoint(feet));
  const Vec2 high(camera.WorldToViewportPoint(feet + Vec3(0, height, 0)));
  constexpr float HalfWidth = 0.02F;
  return {glm::min(low, high) - Vec2(HalfWidth, 0), glm::max(low, high) + Vec2(HalfWidth, 0)};
}

TEST_F(ScreenShapeTest, NoLessonCoversTheHeroOrWhatItPointsAtOnAnyShape) {
  constexpr float Tall = 1.8F;
  for (const Vec2 window : {Vec2(400, 880), Vec2(1080, 2520), Vec2(1080, 1920), Vec2(800, 1280),
                            Vec2(768, 1024), Vec2(1280, 800), Vec2(1920, 1080), Vec2(2520, 1080)}) {
    SCOPED_TRACE(fmt::format("{} x {}", window.x, window.y));
    driver.emplace(Entry::GameSettings{assetFolder.Path(), dataFolder.Path()}, window);
    driver->Until("MainScreen", 5);
    TapFor("PlayButton", "none");
    const auto hero = [] { return std::pair{"hero", Standing(PositionOf(PlayerActor()), Tall)}; };

    ASSERT_EQ(Lesson(), "Cones");
    driver->Wait(0.5F);
    const Vec3 guard = PositionOf(*Data().Level.Enemies().at(0));
    EXPECT_THAT(CoveredByTheBubble({hero(), {"guard", Standing(guard, Tall)}}), testing::IsEmpty());

    driver->TapAt(Service<Camera>().WorldToScreenPoint(guard));
    ASSERT_EQ(Lesson(), "Move");
    driver->Wait(0.5F);
    EXPECT_THAT(CoveredByTheBubble({hero()}), testing::IsEmpty());

    const Vec2 screen = Application::Get().ScreenSize;
    driver->FingerDown(0, screen * Vec2(0.5F, 0.2F));
    driver->FingerMove(0, screen * Vec2(0.5F, 0.3F));
    ASSERT_TRUE(driver->WaitUntil([] { return Lesson() == "ComeToRest"; }, 3));
    driver->FingerUp(0);
    ASSERT_TRUE(driver->WaitUntil([] { return Lesson() == "Tool"; }, 1));
    driver->Wait(0.5F);
    const auto tool =
        Covered(Scenes::FindObject("Hud/Tools/Column/Tool1")->RequireComponent<Graphic>());
    ASSERT_TRUE(tool);
    EXPECT_THAT(CoveredByTheBubble({hero(), {"tool", tool->area}}), testing::IsEmpty());
  }
}

TEST_F(ScreenShapeTest, TheMainScreenShowsTheHeroClearOfItsPanels) {
  std::vector<Vec2> windows(std::begin(WindowShapes), std::end(WindowShapes));
  windows.insert(windows.end(), {Vec2(768, 1024), Vec2(2520, 1080)});
  // The first level of each stage, which waits behind the main screen.
  for (const std::string_view level : {"Jungle01", "Desert01", "Base01"}) {
    WriteAsset("tables/LevelGeneration.csv",
               fmt::format("levelNumber,levelIds,coinRewardAmount,stageType,gemRewardAmount\n"
                           "1,[{}],10,1,2\n",
                           level));
    for (const Vec2 window : windows) {
      SCOPED_TRACE(fmt::format("{} at {} x {}", level, window.x, window.y));
      driver.emplace(Entry::GameSettings{assetFolder.Path(), dataFolder.Path()}, window);
      driver->Until("MainScreen", 5);
      driver->Wait(0.5F);
      std::vector<HudPanel> panels = HudPanels({"Info"});
      const SceneObject& screen = *Scenes::FindObject("Screens/MainScreen");
      for (const std::string_view part :
           {"Logo", "Missions", "SquadButton", "PlayButton", "ArmoryButton"}) {
        for (const auto& graphic : screen.FindChild(part)->GetComponentsInChildren<Graphic>()) {
          if (const auto panel = Covered(*graphic)) panels.push_back(*panel);
        }
      }
      ASSERT_EQ(CurrentLevelId(), level);
      const Rect hero = Standing(PositionOf(PlayerActor()), 1.8F);
      std::vector<std::string> covering;
      for (const HudPanel& panel : panels) {
        if (!panel.area.Intersection(hero).IsEmpty()) covering.push_back(panel.name);
      }
      EXPECT_THAT(covering, testing::IsEmpty());
    }
  }
}

TEST_F(ScreenShapeTest, ADragBesideTheColumnSteersTheHeroWithTheWholeStickInSightButATapDoesNot) {
  UseLevels({TestLevels::LoneGuard});
  for (const Vec2 window : {Vec2(1920, 1080), Vec2(2560, 1080)}) {
    SCOPED_TRACE(fmt::format("{} x {}", window.x, window.y));
    driver.emplace(Entry::GameSettings{assetFolder.Path(), dataFolder.Path()}, window);
    driver->Until("MainScreen", 5);
    TapFor("PlayButton", "none");
    int taps = 0;
    const Subscription counting =
        Data()
            .PlayerInput.Trigger(GameModel::InputModel::TapTrigger)
            .InputChanged.Subscribe([&](const auto& change) { taps += change.Next; });

    // Halfway between the column and the window's edge, on either side.
    const Vec2 screen = Application::Get().ScreenSize;
    const float margin = (window.x - screen.x) / 2;
    for (const float x : {-margin / 2, screen.x + margin / 2}) {
      SCOPED_TRACE(x < 0 ? "on the left" : "on the right");
      const Vec3 start = PositionOf(PlayerActor());
      const Vec2 pressed(x, screen.y * 0.4F);
      driver->FingerDown(0, pressed);
      driver->FingerMove(0, pressed + Vec2(0, 60));
      driver->Wait(0.5F);
      // Pushed as far as it goes away from the column, the knob stays in sight too.
      driver->FingerMove(0, pressed + Vec2(x < 0 ? -400 : 400, 60));
      driver->Wait(0.5F);
      const auto stick =
          Covered(Scenes::FindObject("InputPanel/Joystick")->RequireComponent<Graphic>());
      const auto knob =
          Covered(Scenes::FindObject("InputPanel/Joystick/Knob")->RequireComponent<Graphic>());
      ASSERT_TRUE(stick && knob);
      EXPECT_NEAR(x < 0 ? knob->area.Min.x : knob->area.Max.x, x < 0 ? 0 : 1, 0.01F);
      EXPECT_GE(stick->area.Min.x, 0);
      EXPECT_LE(stick->area.Max.x, 1);
      EXPECT_NEAR(stick->area.Center().y, 0.4F, 0.01F);
      driver->FingerUp(0);
      driver->Wait(0.2F);
      EXPECT_GT(PositionOf(PlayerActor()).z - start.z, 1);

      const std::string before = TopPopup();
      for (const float height : {0.05F, 0.4F, 0.95F}) driver->TapAt({x, screen.y * height});
      EXPECT_EQ(TopPopup(), before);
    }
    EXPECT_EQ(taps, 0);
  }
}

}  // namespace
