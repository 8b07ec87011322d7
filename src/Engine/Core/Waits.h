#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Task.h"

namespace Engine {

/// Cancels the waits that were given its token, on request or when it is destroyed.
class CancellationSource final : private Tracked {
 public:
  const Lifeline& Token() const { return Life(); }
  void Cancel() { EndLife(); }
};

/// A wait whose condition is tested once a frame, from the next frame on. When its token is cut,
/// it throws `Cancelled` into the waiting task. Any object's `Life()` serves as a token.
class [[nodiscard]] FrameWait final : public Wait {
 public:
  FrameWait(std::function<bool()> condition, Lifeline token);

  bool Ready() override;
  bool await_ready() const { return false; }
  void await_resume() const;

 private:
  std::function<bool()> condition;
  Lifeline token;
  std::int64_t testedFrame;
  std::exception_ptr failure;
};

FrameWait NextFrame(Lifeline token = {});

/// Game time: it stands still while the game is paused.
FrameWait Delay(float seconds, Lifeline token = {});

/// Name a lambda that captures an object by value on the line before the `co_await`: g++ 12
/// destroys one that is written inside the expression twice.
FrameWait WaitUntil(std::function<bool()> condition, Lifeline token = {});
FrameWait WaitWhile(std::function<bool()> condition, Lifeline token = {});

/// Completes when all have succeeded, or with the first failure in their order.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Completes with the index of the first that is done, or with its failure. The others run on.
Task<int> WhenAny(std::vector<Task<>> tasks);

}  // namespace Engine
