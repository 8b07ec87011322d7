/*
 * Implements the waits that a task can co_await, on top of the frame counter and the game clock. A
 * FrameWait is polled through Ready, and await_resume then turns a cut token or a stored exception
 * into a throw inside the waiting task. The factory functions differ only in the condition they
 * hand over.
 */
#include "Engine/Core/Waits.h"

#include <algorithm>

#include "Engine/Core/Time.h"

namespace Engine {

namespace {

/// Resumes in the very frame in which one of the tasks ends.
class FirstDone final : public Wait {
 public:
  explicit FirstDone(const std::vector<Task<>>& tasks) : tasks(tasks) {}

  // With no tasks it is ready at once and yields index 0, on which the at() in WhenAny throws.
  bool Ready() override { return tasks.empty() || await_resume() < std::ssize(tasks); }
  bool await_ready() { return Ready(); }
  int await_resume() const {
    return static_cast<int>(std::ranges::find_if(tasks, &Task<>::Done) - tasks.begin());
  }

 private:
  // Refers to the vector in the frame of WhenAny, which outlives the wait.
  const std::vector<Task<>>& tasks;
};

}  // namespace

FrameWait::FrameWait(std::function<bool()> condition, Lifeline token)
    : condition(std::move(condition)), token(std::move(token)), testedFrame(Time::FrameCount()) {}

bool FrameWait::Ready() {
  // The constructor stored the current frame, so the first real test falls in a later one, and a
  // second call within a frame is false.
  if (std::exchange(testedFrame, Time::FrameCount()) == Time::FrameCount()) return false;
  try {
    return token.Cut() || condition();
  } catch (...) {
    // Kept for await_resume, so that the exception reaches the waiting task and not whoever polls.
    failure = std::current_exception();
    return true;
  }
}

void FrameWait::await_resume() const {
  if (failure) std::rethrow_exception(failure);
  if (token.Cut()) throw Cancelled{};
}

FrameWait NextFrame(Lifeline token) {
  return {[] { return true; }, std::move(token)};
}

FrameWait Delay(float seconds, Lifeline token) {
  return {[end = Time::Now() + seconds] { return Time::Now() >= end; }, std::move(token)};
}

FrameWait WaitUntil(std::function<bool()> condition, Lifeline token) {
  return {std::move(condition), std::move(token)};
}

FrameWait WaitWhile(std::function<bool()> condition, Lifeline token) {
  return {std::not_fn(std::move(condition)), std::move(token)};
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  for (const Task<>& task : tasks) co_await task;
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
  const int first = co_await FirstDone(tasks);
  // Rethrows the failure of a task that ended with one.
  tasks.at(first).Result();
  co_return first;
}

}  // namespace Engine
