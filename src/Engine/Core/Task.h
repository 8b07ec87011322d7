#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "Engine/Core/Ref.h"

namespace Engine {

/// Thrown by awaiting something that was cancelled. It is no `std::exception`, so it passes the
/// usual handlers and quietly cancels the awaiting task in its turn.
struct Cancelled {};

enum class TaskStatus { Running, Succeeded, Failed, Cancelled };

template <class T = void>
class Task;

namespace Detail {

/// The outcome of a task, shared by its handles and whatever produces it.
struct TaskState {
  ~TaskState();
  void Fail(std::exception_ptr error);
  void Forget();
  void ThrowUnlessSucceeded();
  void ReportIfUnobserved();

  TaskStatus status = TaskStatus::Running;
  std::exception_ptr failure;
  bool observed = false;
  bool forgotten = false;
};

template <class T>
struct TaskOutcome : TaskState {
  template <class... Value>
  bool Succeed(Value&&... result) {
    if (status != TaskStatus::Running) return false;
    value.emplace(std::forward<Value>(result)...);
    status = TaskStatus::Succeeded;
    return true;
  }

  T Result() {
    ThrowUnlessSucceeded();
    if constexpr (!std::is_void_v<T>) return *value;
  }

  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
struct PromiseBase {
  ~PromiseBase() {
    if (outcome->status == TaskStatus::Running) outcome->status = TaskStatus::Cancelled;
  }
  Task<T> get_return_object() { return Task<T>(outcome); }
  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }
  void unhandled_exception() { outcome->Fail(std::current_exception()); }

  std::shared_ptr<TaskOutcome<T>> outcome = std::make_shared<TaskOutcome<T>>();
  Lifeline owner;
};

template <class T>
struct Returns : PromiseBase<T> {
  void return_value(T result) { this->outcome->Succeed(std::move(result)); }
};

template <>
struct Returns<void> : PromiseBase<void> {
  void return_void() { outcome->Succeed(); }
};

}  // namespace Detail

/// The base of whatever a task can `co_await`. The frame loop asks `Ready` and resumes the task, so
/// a task never resumes in the middle of somebody else's call.
class Wait {
 public:
  virtual bool Ready() = 0;

  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> coroutine) {
    Park(coroutine, *coroutine.promise().outcome, coroutine.promise().owner);
  }

 protected:
  ~Wait() = default;

 private:
  void Park(std::coroutine_handle<> coroutine, Detail::TaskState& state, const Lifeline& owner);
};

/// A coroutine that runs at once up to its first wait and resumes on the frame loop. The handle can
/// be copied and dropped freely; the work goes on without it.
///
/// A member coroutine of a `Tracked` class (every component) never resumes once that object is
/// destroyed: it ends as cancelled. Coroutines take their parameters by value.
template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : Detail::Returns<T> {
    promise_type() = default;

    /// The first argument of a member coroutine is its object. g++ 12 deduces `Owner` as a
    /// reference here, and passes over a constructor that simply takes a `Tracked`.
    template <class Owner, class... Args>
      requires std::is_convertible_v<std::remove_reference_t<Owner>*, const Tracked*>
    explicit promise_type(Owner& self, Args&...) {
      this->owner = static_cast<const Tracked&>(self).Life();
    }
  };

  /// A task that was never started counts as cancelled.
  Task() = default;
  explicit Task(std::shared_ptr<Detail::TaskOutcome<T>> outcome) : outcome(std::move(outcome)) {}

  TaskStatus Status() const { return outcome ? outcome->status : TaskStatus::Cancelled; }
  bool Done() const { return Status() != TaskStatus::Running; }

  /// The result of a task that is done. Throws its failure, or `Cancelled`.
  T Result() const {
    if (!outcome) throw Cancelled{};
    return outcome->Result();
  }

  /// Says that nobody will wait for it: a failure goes to `Tasks::ReportUnobserved`.
  void Forget() const {
    if (outcome) outcome->Forget();
  }

  /// The task never resumes. It may cancel itself, and then ends at its next wait.
  void Cancel() const {
    if (!Done()) outcome->status = TaskStatus::Cancelled;
  }

  /// Awaiting a task that is done does not wait; otherwise the waiter resumes in the same frame.
  struct Awaiter final : Wait {
    explicit Awaiter(Task task) : task(std::move(task)) {}
    bool Ready() override { return task.Done(); }
    bool await_ready() const { return task.Done(); }
    T await_resume() const { return task.Result(); }
    Task task;
  };
  Awaiter operator co_await() const { return Awaiter(*this); }

 private:
  std::shared_ptr<Detail::TaskOutcome<T>> outcome;
};

/// A task that is completed by hand. The first completion decides; later ones answer false.
/// Copies complete the same task.
template <class T = void>
class CompletionSource {
 public:
  Task<T> GetTask() const { return Task<T>(outcome); }

  template <class... Value>
  bool TrySetResult(Value&&... result) const {
    return outcome->Succeed(std::forward<Value>(result)...);
  }

  bool TrySetFailure(std::exception_ptr failure) const {
    if (outcome->status != TaskStatus::Running) return false;
    outcome->Fail(std::move(failure));
    return true;
  }

 private:
  std::shared_ptr<Detail::TaskOutcome<T>> outcome = std::make_shared<Detail::TaskOutcome<T>>();
};

namespace Tasks {

using FailureHandler = std::function<void(std::exception_ptr)>;

/// Replaces what is done with a failure that nobody awaits, for the life of the world. By default
/// it is logged as an exception.
void SetUnobservedHandler(FailureHandler handler);
void ReportUnobserved(std::exception_ptr failure);

/// For the frame loop: resumes every waiting task that is ready, oldest wait first.
void Resume();
/// For the frame loop: ends every waiting task as cancelled.
void CancelAll();

}  // namespace Tasks

}  // namespace Engine
