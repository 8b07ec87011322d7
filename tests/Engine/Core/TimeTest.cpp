/*
 * Checks that holds on time nest: the scale is 0 until each hold has been released, then returns
 * to what was set before, and a surplus release is reported without lowering the count.
 */
#include "Engine/Core/Time.h"
#include "Support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using TimeTest = EngineTest;

TEST_F(TimeTest, HoldsAreCountedAndAReleaseWithoutOneIsAnErrorThatLetsGoOfNothing) {
  Time::SetScale(0.25F);
  Time::Hold();
  Time::Hold();
  Time::Release();
  EXPECT_EQ(Time::Scale(), 0);
  Time::Release();
  EXPECT_EQ(Time::Scale(), 0.25F);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());

  Time::Release();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("let go without being held")));
  Time::Hold();
  EXPECT_TRUE(Time::Held()) << "the stray release is not owed to the next hold";
  Time::Release();
}

}  // namespace
