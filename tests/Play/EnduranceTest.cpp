/*
 * Refreshes a level two hundred times between fights and checks that the objects, colliders,
 * bodies, subscriptions and heap left afterwards match what ten refreshes left.
 */
#include <malloc.h>

#include <array>
#include <cstddef>

#include "Engine/Core/Event.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/GameTest.h"

using namespace Engine;
using namespace Playtest;

namespace {

class EnduranceTest : public GameTest {
 protected:
  void Refresh() {
    driver->Debug("ApplyPendingLevel");
    driver->Until("none", 5);
  }

  void FightUntilHealthIsUnder(float share) {
    // The comparison is strict, so a share of 1 is met by the first wound.
    const auto isHurt = [share] {
      return HealthOf(PlayerActor()) < share * MaxHealthOf(PlayerActor());
    };
    ASSERT_TRUE(driver->WaitUntil(isHurt, 20));
  }

  static std::array<std::size_t, 4> Census() {
    return {SceneObject::LiveCount(), Physics::ColliderCount(), Physics::BodyCount(),
            Subscription::LiveCount()};
  }

  // glibc counts in uordblks the bytes handed out and not yet freed, so memory that malloc merely
  // keeps for reuse is left out.
  static std::size_t HeapKibibytes() { return mallinfo2().uordblks / 1024; }
};

TEST_F(EnduranceTest, TwoHundredRefreshesLeaveNoMoreBehindThanTen) {
  UseLevels({TestLevels::FiringSquad});
  StartRun();
  // The longest fights come first, so that the pools have grown all they need to.
  for (int refresh = 1; refresh <= 10; ++refresh) {
    FightUntilHealthIsUnder(0.4F);
    Refresh();
  }
  const auto census = Census();
  const std::size_t heap = HeapKibibytes();

  for (int refresh = 11; refresh <= 200; ++refresh) {
    if (refresh % 10 == 0) FightUntilHealthIsUnder(1);
    Refresh();
  }
  EXPECT_EQ(Census(), census);
  // The counts must match exactly; the heap alone is allowed 64 KiB of slack.
  EXPECT_LE(HeapKibibytes(), heap + 64);
}

}  // namespace
