/*
 * Follows a popup through showing and hiding by keeping the tasks that Show and Hide return and
 * asking when they are done. Each test compares the popup's active flag, and where there is one
 * the locker's state, with how far those tasks have come. Components are registered in the fixture
 * before any popup is spawned from its text description.
 */
#include "Representation/UI/Common/Popups/Popup.h"

#include "Entry/ComponentList.h"
#include "Representation/UI/Common/Popups/InteractionLocker.h"
#include "Support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Representation::UI::Common;

class PopupTest : public EngineTest {
 protected:
  PopupTest() { Entry::RegisterComponents(); }

  static Popup& SpawnPopup(
      std::string_view yaml = "{template: PopupFrame, Popup: {locker: Locker}}") {
    return Spawn(yaml).RequireComponent<Popup>();
  }
  static bool Locked() { return Get<InteractionLocker>("Locker").Locked(); }
};

TEST_F(PopupTest, ItIsOnFromTheStartOfItsShowToTheEndOfItsHideAndLockedWhileLeaving) {
  Popup& popup = SpawnPopup();
  const Task<> showing = popup.Show();
  EXPECT_TRUE(popup.Active());
  EXPECT_FALSE(showing.Done());
  // A second Show while the first is still running has nothing to wait for and is finished at
  // once.
  EXPECT_TRUE(popup.Show().Done());
  ASSERT_TRUE(RunUntil([&] { return showing.Done(); }, 1));
  EXPECT_FALSE(Locked());

  const Task<> hiding = popup.Hide();
  RunFrames();
  EXPECT_TRUE(popup.Active() && Locked());
  ASSERT_TRUE(RunUntil([&] { return hiding.Done(); }, 1));
  EXPECT_FALSE(popup.Active());
}

TEST_F(PopupTest, AShowDuringTheHideLeavesItShownAndUnlocked) {
  Popup& popup = SpawnPopup();
  popup.Show().Forget();
  // The hide starts before the show has ended, and the next show interrupts it. The hiding task
  // must still finish, or its waiter would hang.
  const Task<> hiding = popup.Hide();
  RunFrames();
  popup.Show().Forget();
  ASSERT_TRUE(RunUntil([&] { return hiding.Done(); }, 1));
  EXPECT_TRUE(popup.Active());
  EXPECT_FALSE(Locked());
}

TEST_F(PopupTest, WithoutClipsItChangesAtOnceAlsoWhenItStartedShown) {
  Popup& popup = SpawnPopup("Popup: {}");
  EXPECT_TRUE(popup.Toggle(false).Done());
  EXPECT_FALSE(popup.Active());
  EXPECT_TRUE(popup.Toggle(true).Done());
  EXPECT_TRUE(popup.Active());
}

}  // namespace
