/*
 * Keeps the list of suspended coroutines and moves them on from the frame loop. A wait parks its
 * coroutine here; Resume polls the list until a whole pass moves nothing, and CancelAll destroys
 * what is left. Outcomes live in the shared TaskState, which reports a failure nobody has
 * observed, at most once.
 */
#include "Engine/Core/Task.h"

#include <vector>

#include "Engine/Core/Log.h"

namespace Engine {

namespace {

/// A suspended coroutine. The pointers lead into its frame, or to what its frame keeps alive.
struct ParkedTask {
  std::coroutine_handle<> coroutine;
  Wait* wait;
  const Detail::TaskState* state;
  const Lifeline* owner;

  bool Abandoned() const { return state->status == TaskStatus::Cancelled || owner->Cut(); }
};

std::vector<ParkedTask> parkedTasks;
Tasks::FailureHandler unobservedHandler;

/// True when any task moved on, which may be what another is waiting for.
bool ResumeReadyTasks() {
  bool moved = false;
  // By index: a resumed task parks again at the end of this same list.
  for (std::size_t i = 0; i < parkedTasks.size(); ++i) {  // NOLINT(modernize-loop-convert)
    // A copy, since resuming can park more tasks and reallocate the list.
    const ParkedTask task = parkedTasks[i];
    if (!task.Abandoned() && !task.wait->Ready()) continue;
    // Marks the entry for erasure below. The pointers beside it may dangle once the coroutine has
    // run, as its frame can be gone.
    parkedTasks[i].coroutine = nullptr;
    moved = true;
    if (task.Abandoned()) {
      task.coroutine.destroy();
    } else {
      task.coroutine.resume();
    }
  }
  std::erase_if(parkedTasks, [](const ParkedTask& task) { return !task.coroutine; });
  return moved;
}

bool IsCancellation(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Cancelled&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

namespace Detail {

TaskState::~TaskState() { ReportIfUnobserved(); }

void TaskState::Fail(std::exception_ptr error) {
  if (IsCancellation(error)) {
    status = TaskStatus::Cancelled;
    return;
  }
  status = TaskStatus::Failed;
  failure = std::move(error);
  // A forgotten task reports at once; otherwise the report waits for the state's destructor, so a
  // later awaiter can still observe the failure.
  if (forgotten) ReportIfUnobserved();
}

void TaskState::Forget() {
  forgotten = true;
  ReportIfUnobserved();
}

void TaskState::ThrowUnlessSucceeded() {
  if (status == TaskStatus::Succeeded) return;
  if (status == TaskStatus::Running) throw std::logic_error("The task has no result yet");
  if (status == TaskStatus::Cancelled) throw Cancelled{};
  observed = true;
  std::rethrow_exception(failure);
}

void TaskState::ReportIfUnobserved() {
  if (failure && !std::exchange(observed, true)) Tasks::ReportUnobserved(failure);
}

}  // namespace Detail

void Wait::Park(std::coroutine_handle<> coroutine, Detail::TaskState& state,
                const Lifeline& owner) {
  parkedTasks.push_back({coroutine, this, &state, &owner});
}

void Tasks::SetUnobservedHandler(FailureHandler handler) { unobservedHandler = std::move(handler); }

void Tasks::ReportUnobserved(std::exception_ptr failure) {
  if (unobservedHandler) {
    unobservedHandler(std::move(failure));
  } else {
    Log::Exception(failure);
  }
}

void Tasks::Resume() {
  // A task that finishes can ready one earlier in the list, so passes repeat.
  while (ResumeReadyTasks()) {
  }
}

void Tasks::CancelAll() {
  while (!parkedTasks.empty()) {
    // The list is swapped out first: destroying a frame runs destructors that may park new tasks,
    // which the outer loop then takes.
    for (const ParkedTask& task : std::exchange(parkedTasks, {})) task.coroutine.destroy();
  }
}

}  // namespace Engine
