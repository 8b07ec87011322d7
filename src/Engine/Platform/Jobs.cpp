#include "Engine/Platform/Jobs.h"

#include <array>
#include <condition_variable>
#include <mutex>
#include <queue>
#include <stop_token>
#include <thread>
#include <utility>

#include "Engine/Core/System.h"
#include "Engine/Core/Waits.h"

namespace Engine::Jobs {
namespace {

/// Finishes what has been scheduled before it dies.
class WorkerPool final : public System {
 public:
  WorkerPool() {
    for (std::jthread& worker : workers) {
      worker = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    }
  }

  void Add(std::packaged_task<void()> job) {
    const std::scoped_lock lock(mutex);
    queue.push(std::move(job));
    queued.notify_one();
  }

 private:
  void Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (queued.wait(lock, stop, [this] { return !queue.empty(); })) {
      std::packaged_task<void()> job = std::move(queue.front());
      queue.pop();
      lock.unlock();
      job();
      lock.lock();
    }
  }

  std::mutex mutex;
  std::condition_variable_any queued;
  std::queue<std::packaged_task<void()>> queue;
  /// Last, so that they are joined before what they use is destroyed.
  std::array<std::jthread, 2> workers;
};

/// Waits for its job even when the task that holds it is cancelled, since the work may use systems
/// that are about to die.
struct AwaitedJob {
  ~AwaitedJob() {
    if (result.valid()) result.wait();
  }
  std::future<void> result;
};

}  // namespace

std::future<void> Schedule(std::function<void()> work) {
  std::packaged_task<void()> job(std::move(work));
  std::future<void> result = job.get_future();
  GetSystem<WorkerPool>().Add(std::move(job));
  return result;
}

Task<> RunAsync(std::function<void()> work) {
  AwaitedJob job{Schedule(std::move(work))};
  co_await NextFrame();
  job.result.get();
}

}  // namespace Engine::Jobs
