/*
 * Checks that a reactive value stores a change before announcing it to its subscribers and stays
 * silent when nothing changed, while the delta helper announces each assignment.
 */
#include "Utils/ReactiveProperty/Reactive.h"

#include <gmock/gmock.h>

#include <cmath>
#include <vector>

namespace {

using namespace Utils::ReactiveProperty;
using testing::ElementsAre;
using testing::IsNan;

TEST(ReactiveTest, OnlyARealChangeIsAnnouncedAndAfterItIsStored) {
  Reactive<float> volume(1);
  std::vector<float> heard;
  const auto listening = volume.OnValueChange.Subscribe([&] { heard.push_back(volume); });
  // Starting from 1, only 0 and the first NaN are heard: -0 equals 0, and a repeated NaN counts as
  // unchanged although NaN never equals itself.
  for (const float value : {1.F, 0.F, -0.F, NAN, NAN}) volume.SetValue(value);
  volume.Dispose();
  volume.SetValue(0.5F);

  EXPECT_THAT(heard, ElementsAre(0, IsNan()));
  EXPECT_TRUE(volume == 0.5F);
}

TEST(ReactiveTest, ASubscriberRemovedDuringAChangeIsNotCalled) {
  Reactive<int> value;
  Engine::Subscription second;
  // Has to subscribe first, so that it runs before the subscriber it removes.
  const auto first = value.OnValueChange.Subscribe([&] { second.Clear(); });
  second = value.OnValueChange.Subscribe([] { FAIL(); });
  value.SetValue(1);
}

TEST(ReactiveTest, ADeltaIsRaisedForEveryAssignment) {
  int amount = 5;
  Engine::Event<Delta<int>> changed;
  std::vector<Delta<int>> heard;
  const auto listening = changed.Subscribe([&](Delta<int> delta) {
    EXPECT_EQ(amount, delta.Next);
    heard.push_back(delta);
  });
  ReactiveUtils::SetWithDeltaCallback(amount, 5, changed);
  ReactiveUtils::SetWithDeltaCallback(amount, 7, changed);
  EXPECT_THAT(heard, ElementsAre(Delta<int>{5, 5}, Delta<int>{5, 7}));
}

}  // namespace
