/*
 * Checks how coroutine tasks wait, fail and get cancelled, with time advanced by running frames.
 * Small helper coroutines wait for a delay or another task, and the tests then look at the status
 * or result of the outermost one.
 */
#include "Support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

using TaskTest = EngineTest;

Task<int> AnswerAfter(float seconds, int answer) {
  co_await Delay(seconds);
  co_return answer;
}

Task<> FailAfter(float seconds) {
  co_await Delay(seconds);
  throw std::runtime_error("broken");
}

Task<> Sleep(float seconds, Lifeline token = {}) { co_await Delay(seconds, token); }

Task<> Follow(Task<> other) { co_await other; }

struct Ticker final : Component {
  Task<> Tick(std::shared_ptr<int> ticks) {
    while (true) {
      co_await NextFrame();
      ++*ticks;
    }
  }
};

TEST_F(TaskTest, AChainOfTasksEndsInTheFrameOfItsLastWaitAndStandsStillWhilePaused) {
  const Task<int> inner = AnswerAfter(0.5F, 7);
  // The task is passed as a parameter because the coroutine keeps its parameters, whereas captures
  // would be gone with the temporary lambda.
  const auto outer = [](Task<int> task) -> Task<int> { co_return co_await task + 1; }(inner);
  Time::SetScale(0);
  Run(1);
  EXPECT_FALSE(inner.Done());

  Time::SetScale(1);
  ASSERT_TRUE(RunUntil([&] { return inner.Done(); }, 0.55F));
  // Reading the result without another frame proves that the outer task ended in the same frame as
  // the inner one.
  EXPECT_EQ(outer.Result(), 8);
}

TEST_F(TaskTest, OnlyAFailureThatNobodyAwaitsIsReported) {
  FailAfter(0.1F).Forget();
  const auto caught = []() -> Task<bool> {
    try {
      co_await FailAfter(0.1F);
    } catch (const std::runtime_error&) {
      co_return true;
    }
    co_return false;
  }();
  Run(0.2F);
  EXPECT_TRUE(caught.Result());
  // Both tasks fail with the same text, so a single entry means the awaited failure was not
  // reported as well.
  EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(TaskTest, AComponentsTaskOutlivesItsDeactivationButNotItsDestruction) {
  SceneObject& object = SceneObject::Create("Clock");
  auto& ticker = object.AddComponent<Ticker>();
  const auto taskTicks = std::make_shared<int>();
  const auto routineTicks = std::make_shared<int>();
  // A bare task and a started routine run the same endless loop, which shows that only the routine
  // stops when the object is deactivated.
  const Task<> waiter = Follow(ticker.Tick(taskTicks));
  ticker.StartRoutine(ticker.Tick(routineTicks)).Forget();

  RunFrames(2);
  object.SetActive(false);
  RunFrames(2);
  object.Destroy();
  RunFrames(5);
  EXPECT_EQ(*routineTicks, 2);
  // Two ticks while active, two while inactive and one more in the frame that carries out the
  // destruction.
  EXPECT_EQ(*taskTicks, 5);
  EXPECT_EQ(waiter.Status(), TaskStatus::Cancelled);
  // Only the test's own pointer is left, so the cancelled coroutine has released its parameters.
  EXPECT_EQ(taskTicks.use_count(), 1);
}

TEST_F(TaskTest, ACancelledWaitQuietlyCancelsThoseWhoWaitForIt) {
  CancellationSource source;
  const Task<> waiter = Follow(Sleep(10, source.Token()));
  source.Cancel();
  RunFrames();
  EXPECT_EQ(waiter.Status(), TaskStatus::Cancelled);
}

TEST_F(TaskTest, WhenAnyEndsWithTheFirstAndWhenAllWithTheLast) {
  const CompletionSource<> byHand;
  const std::vector tasks{Sleep(1), byHand.GetTask()};
  const Task<int> any = WhenAny(tasks);
  const Task<> all = WhenAll(tasks);
  EXPECT_TRUE(byHand.TrySetResult());
  EXPECT_FALSE(byHand.TrySetResult());

  RunFrames();
  // The result is the index of the task that ended first, here the one completed by hand.
  EXPECT_EQ(any.Result(), 1);
  EXPECT_FALSE(all.Done());
  Run(1.1F);
  EXPECT_EQ(all.Status(), TaskStatus::Succeeded);
}

}  // namespace
