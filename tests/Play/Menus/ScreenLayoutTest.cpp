/*
 * Opens the game's popups in windows of several shapes and measures what they show: texts must
 * fit, and controls must be large enough, fully on screen and clear of one another. A second test
 * does the same for the settings panel, which lies over the main screen or a running level and
 * must leave other elements uncovered. Each window size gets a newly built game, since the size is
 * handed to the driver when it is constructed.
 */
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/EventSystem.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Scene/Scenes.h"
#include "Play/Menus/MenuTest.h"
#include "Representation/UI/Windows/WeaponsScreen.h"

namespace {

using namespace Engine;

class ScreenLayoutTest : public MenuTest {
 protected:
  static void ExpectTextsToFit(const SceneObject& popup) {
    for (const auto& label : popup.GetComponentsInChildren<TextLabel>(Among::Active)) {
      EXPECT_FALSE(label->Overflows()) << label->Object().Path();
      EXPECT_NE(label->Text(), "") << label->Object().Path();
    }
  }

  // Sizes are compared in canvas units, so the limit means the same in each window: at 2 pixels
  // per unit a button needs 240 pixels. An unreachable control ends the check of this popup
  // through the ASSERT, before its empty rectangle could be read.
  static void ExpectControlsToSuitAFinger(const SceneObject& popup) {
    constexpr float SmallestTarget = 120;
    const float pixelsPerUnit = popup.GetComponentInParent<Canvas>()->PixelsPerUnit();
    std::vector<Rect> others;
    for (const auto& control : popup.GetComponentsInChildren<Selectable>(Among::Active)) {
      SCOPED_TRACE(control->Object().Path());
      const auto reachable = GraphicRaycaster::ReachableRect(control->Object());
      ASSERT_TRUE(reachable);
      const Vec2 size = reachable->Size() / pixelsPerUnit;
      EXPECT_GE(std::min(size.x, size.y), SmallestTarget);
      const Vec2 whole = Placement::Of(control->Object()).Area.Size();
      // One unit of slack absorbs rounding: of a width of 200, 199.5 within reach passes and 198
      // fails.
      EXPECT_TRUE(size.x > whole.x - 1 && size.y > whole.y - 1) << "partly off the screen";
      // Comparing with the earlier controls alone covers each pair once.
      for (const Rect& other : others) EXPECT_TRUE(other.Intersection(*reachable).IsEmpty());
      others.push_back(*reachable);
    }
    EXPECT_FALSE(others.empty()) << "no way on";
  }
};

TEST_F(ScreenLayoutTest, EveryScreenFitsTallAndWideWindows) {
  for (const Vec2 window : {Vec2(540, 960), Vec2(720, 1680), Vec2(1280, 720)}) {
    driver.emplace(Entry::GameSettings{assetFolder.Path(), dataFolder.Path()}, window);
    driver->Until("MainScreen", 5);
    SetGems(99999);
    for (const auto& popup : Screens().Children()) {
      if (popup->Name() == "LoadingScreen") continue;
      SCOPED_TRACE(fmt::format("{} at {} x {}", popup->Name(), window.x, window.y));
      Data().Navigation.CloseAllExceptLast();
      driver->Until("MainScreen", 2);
      Data().Navigation.OpenPopup(popup->Name()).Forget();
      driver->Until(popup->Name(), 2);
      // The armory is opened by name here, so its way back is asked for explicitly, to be measured
      // with the rest.
      if (auto* armory =
              popup->GetComponent<Representation::UI::Windows::Weapon::WeaponsScreen>()) {
        armory->OfferWayBack();
      }
      ExpectTextsToFit(*popup);
      ExpectControlsToSuitAFinger(*popup);
    }
  }
}

TEST_F(ScreenLayoutTest, TheSettingsCoverNoCounterNorTheStripAndKeepHomeApart) {
  const auto find = [](std::string_view path) -> SceneObject& {
    SceneObject* found = Scenes::FindObject(path);
    if (!found) ThrowMissing("object", path);
    return *found;
  };
  // Canvas coordinates make rectangles comparable whose objects have different parents.
  const auto area = [&](std::string_view path) {
    const Placement placed = Placement::Of(find(path));
    return placed.ToCanvas(placed.Area);
  };
  const auto apart = [](const Rect& one, const Rect& other) {
    // The gap is vertical and negative when the heights overlap, so controls side by side do not
    // count as apart. With one at 0 to 90 and the other at 120 to 180 it is 30, more than a third
    // of the lower height, 20.
    const float gap = std::max(other.Min.y - one.Max.y, one.Min.y - other.Max.y);
    return gap >= std::min(one.Size().y, other.Size().y) / 3;
  };
  for (const Vec2 window : {Vec2(540, 960), Vec2(400, 880), Vec2(720, 1680), Vec2(1280, 720)}) {
    SCOPED_TRACE(fmt::format("{} x {}", window.x, window.y));
    driver.emplace(Entry::GameSettings{assetFolder.Path(), dataFolder.Path()}, window);
    driver->Until("MainScreen", 5);
    driver->Tap("SettingsButton");
    EXPECT_FALSE(find("Box/HomeButton").ActiveInHierarchy()) << "no run to leave";

    const Rect box = area("SettingsPanel/Box");
    EXPECT_TRUE(box.Intersection(area("Info/Gems")).IsEmpty());
    const auto& markers = find("Strip/Markers").Children();
    const auto boss = std::ranges::find_if(markers, [](const auto& marker) {
      // An inactive marker is passed over before its Boss child is looked up.
      return marker->ActiveSelf() && marker->Find("Boss")->ActiveSelf();
    });
    ASSERT_NE(boss, markers.end());
    EXPECT_TRUE(box.Intersection(area((*boss)->Find("Boss")->Path())).IsEmpty());

    // The second tap closes the panel again, so that PlayButton can be reached.
    driver->Tap("SettingsButton");
    TapFor("PlayButton", "none");
    driver->Wait(25);
    driver->Tap("SettingsButton");
    const Rect home = area("Box/HomeButton");
    EXPECT_TRUE(apart(home, area("SettingsMenu/SettingsButton")));
    EXPECT_TRUE(apart(home, area("Box/SoundButton")));
  }
}

}  // namespace
