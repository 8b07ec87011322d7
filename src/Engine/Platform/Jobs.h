#pragma once

#include <functional>
#include <future>

#include "Engine/Core/Task.h"

/// Work on other threads. It may log, but must leave the rest of the engine alone.
namespace Engine::Jobs {

/// Starts the work on a worker. `get()` on the result waits for it, and throws what it threw.
[[nodiscard]] std::future<void> Schedule(std::function<void()> work);

/// The same as a task. It ends on the next frame, which waits for the work if it must, so that the
/// course of a game never depends on how fast a thread was.
Task<> RunAsync(std::function<void()> work);

}  // namespace Engine::Jobs
