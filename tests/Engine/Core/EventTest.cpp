/*
 * Checks what handlers may do to an event while it is being raised: unsubscribe themselves or
 * others, add new ones, destroy the event or throw.
 */
#include "Engine/Core/Event.h"

#include <gmock/gmock.h>

#include <string>

using namespace Engine;

TEST(EventTest, AHandlerAddedDuringARaiseWaitsAndOneRemovedIsSkipped) {
  Event<> event;
  std::string calls;
  Subscription first, second, third;
  first = event.Subscribe([&] {
    // The handler clears its own subscription and then goes on using its captures, so the event
    // must keep it alive until it returns.
    first.Clear();
    second.Clear();
    third = event.Subscribe([&] { calls += 'c'; });
    calls += 'a';
  });
  second = event.Subscribe([&] { calls += 'b'; });

  event.Raise();
  EXPECT_EQ(calls, "a");
  event.Raise();
  EXPECT_EQ(calls, "ac");
}

TEST(EventTest, AHandlerMayDestroyTheEventAndASubscriptionMayOutliveIt) {
  const auto before = Subscription::LiveCount();
  auto event = std::make_unique<Event<int>>();
  int sum = 0;
  Subscriptions subscriptions;
  subscriptions += event->Subscribe([&](int value) {
    event.reset();
    sum += value;
  });
  subscriptions += event->Subscribe([&](int value) { sum += value; });

  event->Raise(3);
  // Destroying the event stops the raise before the second handler, which would have made the sum
  // 6.
  EXPECT_EQ(sum, 3);
  EXPECT_EQ(Subscription::LiveCount(), before);
}

TEST(EventTest, AnExceptionEndsTheRaiseAndLeavesTheEventUsable) {
  Event<> event;
  int calls = 0;
  Subscription failing = event.Subscribe([] { throw std::runtime_error("no"); });
  const Subscription counting = event.Subscribe([&] { ++calls; });

  EXPECT_THROW(event.Raise(), std::runtime_error);
  failing.Clear();
  event.Raise();
  // The count is 1, not 2, because the throwing handler came first and kept the other from
  // running.
  EXPECT_EQ(calls, 1);
}
