/*
 * Adds, marks and sweeps out the handlers behind an event. Removal only marks a handler, and the
 * sweep comes when the last raise under way has ended. A subscription holds the list weakly and
 * names its handler by id.
 */
#include "Engine/Core/Event.h"

#include <algorithm>

namespace Engine {

namespace {
std::size_t liveHandlers = 0;
}

namespace Detail {

HandlerList::Handler::Handler() { ++liveHandlers; }
HandlerList::Handler::~Handler() { --liveHandlers; }

std::uint64_t HandlerList::Add(std::unique_ptr<Handler> handler) {
  // Ids start at 1 and grow, so a stale id never matches a later handler of this list.
  handler->id = ++lastId;
  handlers.push_back(std::move(handler));
  return lastId;
}

void HandlerList::Remove(std::uint64_t id) {
  // Counts as a raise itself, so outside any other the sweep follows as this function returns.
  const Raising sweepAfterwards(*this);
  for (const auto& handler : handlers) {
    if (handler->id == id) anyRemoved = handler->removed = true;
  }
}

void HandlerList::RemoveAll() {
  const Raising sweepAfterwards(*this);
  for (const auto& handler : handlers) anyRemoved = handler->removed = true;
}

bool HandlerList::Any() const {
  return std::ranges::any_of(handlers, [](const auto& handler) { return !handler->removed; });
}

void HandlerList::Sweep() {
  // Cleared first, so that a removal made while a handler dies can set it again and start a sweep
  // of its own.
  anyRemoved = false;
  // One at a time, and out of the list before it dies: what a handler captured may unsubscribe
  // others as it goes.
  while (true) {
    const auto found = std::ranges::find_if(handlers, [](const auto& one) { return one->removed; });
    if (found == handlers.end()) return;
    const std::unique_ptr<Handler> removed = std::move(*found);
    handlers.erase(found);
  }
}

}  // namespace Detail

Subscription::Subscription(std::weak_ptr<Detail::HandlerList> list, std::uint64_t id)
    : list(std::move(list)), id(id) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    Clear();
    list = std::move(other.list);
    id = other.id;
  }
  return *this;
}

Subscription::~Subscription() { Clear(); }

void Subscription::Clear() {
  // The list is let go of first, which makes a second call do nothing; the lock fails once the
  // event is gone.
  if (const auto handlers = std::exchange(list, {}).lock()) handlers->Remove(id);
}

std::size_t Subscription::LiveCount() { return liveHandlers; }

}  // namespace Engine
