/*
 * Runs a UINavigation over three fake popups and a few small scenes to pin down its stack of
 * popups and its swapping of levels. The fixture registers the popups, the tests open and close
 * them by id, and Finish gives a task engine time before its outcome is read. Showing is immediate
 * but hiding takes time, so a test can also look at a closing that is still under way.
 */
#include "Engine/Scene/Scenes.h"
#include "GameModel/UIModel/UINavigation.h"
#include "Support/EngineTest.h"

namespace GameModel::UIModel {
namespace {

using namespace Engine;
using namespace testing;

/// Takes a tenth of a second to go.
class SlowPopup final : public Tracked, public IPopup {
 public:
  explicit SlowPopup(bool overlay = false) : overlay(overlay) {}

  Task<> Show() override {
    active = true;
    co_return;
  }
  Task<> Hide() override {
    co_await Delay(0.1F);
    active = false;
  }
  bool Active() const override { return active; }
  bool Overlay() const override { return overlay; }

 private:
  bool overlay;
  bool active = false;
};

class UINavigationTest : public EngineTest {
 protected:
  UINavigationTest() {
    navigation.RegisterPopup("Main", main);
    navigation.RegisterPopup("Win", win);
    navigation.RegisterPopup("SlowPopup", overlay);
  }

  // Runs 0.2 seconds, twice what one Hide needs, then calls Result so that a failure inside the
  // task is thrown here; the check for an unknown id relies on that.
  void Finish(const Task<>& task) {
    Run(0.2F);
    ASSERT_TRUE(task.Done());
    task.Result();
  }

  SlowPopup main;
  SlowPopup win;
  SlowPopup overlay{true};
  // Declared last, so it is destroyed before the popups registered with it.
  UINavigation navigation;
};

TEST_F(UINavigationTest, AScreenHidesWhatIsUnderItUntilItClosesAndAnOverlayDoesNot) {
  Finish(navigation.OpenPopup("Main"));
  Finish(navigation.OpenPopup("Win"));
  Finish(navigation.OpenPopup("SlowPopup"));
  EXPECT_TRUE(!main.Active() && win.Active() && navigation.GetPopup<SlowPopup>()->Active());

  Finish(navigation.Back());
  Finish(navigation.Back());
  EXPECT_TRUE(main.Active() && !win.Active() && !overlay.Active());
  EXPECT_EQ(navigation.LastPopup(), "Main");
}

TEST_F(UINavigationTest, OpeningWhatIsOpenOrUnknownChangesNothing) {
  // These four requests leave exactly one warning and Win on top, although Main was asked for
  // last.
  for (const char* id : {"Main", "Win", "Win", "Main"}) Finish(navigation.OpenPopup(id));
  EXPECT_THROW(Finish(navigation.OpenPopup("Nowhere")), MissingError);
  EXPECT_THAT(warnings, ElementsAre("Trying to open already open popup"));
  EXPECT_EQ(navigation.LastPopup(), "Win");
  EXPECT_TRUE(win.Active());
}

TEST_F(UINavigationTest, ClosingAllEmptiesTheStackAtOnceAndBringsNothingBack) {
  for (const char* id : {"Main", "Win", "SlowPopup"}) Finish(navigation.OpenPopup(id));
  const Task<> closing = navigation.CloseAllPopupsAsync();
  EXPECT_EQ(navigation.LastPopup(), "");
  EXPECT_FALSE(closing.Done());
  Finish(closing);
  EXPECT_FALSE(main.Active() || win.Active() || overlay.Active());
}

TEST_F(UINavigationTest, LevelsAreSwappedAroundTheEntryScene) {
  LoadScene("objects: []", "TheEntry");
  const Engine::Ref<SceneObject> old = LoadScene("objects: []", "Yard");
  // Nothing waits for this unload before the loads are requested; the checks want the old Yard
  // gone and one new Yard beside TheEntry.
  navigation.UnloadLevels().Forget();
  const auto loading = navigation.LoadScene("Yard");
  const auto failing = navigation.LoadScene("Nowhere");
  RunFrames(2);
  EXPECT_EQ(loading.Result(), "Yard");
  EXPECT_THROW(failing.Result(), MissingError);
  EXPECT_FALSE(old);
  EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("TheEntry", "Yard"));
}

}  // namespace
}  // namespace GameModel::UIModel
