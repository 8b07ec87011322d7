#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {

/// The handlers of one event, whatever its arguments. Shared, so that a handler may destroy the
/// event that is calling it.
class HandlerList {
 public:
  struct Handler {
    Handler();
    virtual ~Handler();
    std::uint64_t id = 0;
    bool removed = false;
  };

  std::uint64_t Add(std::unique_ptr<Handler> handler);
  void Remove(std::uint64_t id);
  void RemoveAll();
  bool Any() const;

  template <class Call>
  void ForEach(Call call) {
    const Raising raising(*this);
    for (std::size_t i = 0, count = handlers.size(); i < count; ++i) {
      if (!handlers[i]->removed) call(*handlers[i]);
    }
  }

 private:
  /// Removed handlers stay in memory until the outermost raise ends: one of them may be running.
  struct Raising {
    explicit Raising(HandlerList& list) : list(list) { ++list.raises; }
    ~Raising() {
      if (--list.raises == 0 && list.anyRemoved) list.Sweep();
    }
    HandlerList& list;
  };

  void Sweep();

  std::vector<std::unique_ptr<Handler>> handlers;
  std::uint64_t lastId = 0;
  int raises = 0;
  bool anyRemoved = false;
};

}  // namespace Detail

/// Keeps one handler subscribed for as long as it is held. It may outlive the event.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<Detail::HandlerList> list, std::uint64_t id);
  Subscription(Subscription&& other) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept;
  ~Subscription();

  /// Unsubscribes now. Harmless when there is nothing to end.
  void Clear();

  /// How many handlers exist in the whole program, for leak checks.
  static std::size_t LiveCount();

 private:
  std::weak_ptr<Detail::HandlerList> list;
  std::uint64_t id = 0;
};

/// Several subscriptions that end together.
class Subscriptions {
 public:
  void operator+=(Subscription subscription) { held.push_back(std::move(subscription)); }
  void Clear() { held.clear(); }

 private:
  std::vector<Subscription> held;
};

/// Calls its handlers in subscription order. One added during a raise waits for the next; one
/// removed during it is skipped. An exception ends the raise and reaches the raiser. Raising
/// allocates nothing.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(Event&&) noexcept = default;
  ~Event() { Clear(); }

  Subscription Subscribe(std::function<void(Args...)> function) {
    if (!list) list = std::make_shared<Detail::HandlerList>();
    return {list, list->Add(std::make_unique<Handler>(std::move(function)))};
  }

  void Raise(Args... args) const {
    if (!list) return;
    const auto kept = list;
    kept->ForEach([&](auto& handler) { static_cast<Handler&>(handler).function(args...); });
  }

  bool HasSubscribers() const { return list && list->Any(); }

  /// Drops every handler.
  void Clear() {
    if (list) list->RemoveAll();
  }

 private:
  struct Handler final : Detail::HandlerList::Handler {
    explicit Handler(std::function<void(Args...)> function) : function(std::move(function)) {}
    std::function<void(Args...)> function;
  };

  std::shared_ptr<Detail::HandlerList> list;
};

}  // namespace Engine
