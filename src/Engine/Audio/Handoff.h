#pragma once

#include <mutex>
#include <utility>

namespace Engine {

/// What the game's thread hands to the speakers' thread, with the one lock that guards it. Either
/// side reaches it only through `With`, which holds the lock while its work runs, so nothing of it
/// can be touched unguarded. Each side keeps that short: the speakers for the mix of one period,
/// the game for the hand-off at a frame's end. Private to this folder.
template <class Shared>
class Handoff {
 public:
  template <class... Arguments>
  explicit Handoff(Arguments&&... arguments) : shared(std::forward<Arguments>(arguments)...) {}

  template <class Work>
  decltype(auto) With(Work&& work) {
    const std::scoped_lock held(lock);
    return std::forward<Work>(work)(shared);
  }

 private:
  std::mutex lock;
  Shared shared;
};

}  // namespace Engine
