#pragma once

#include <utility>

#include "Engine/Core/Event.h"
#include "Runtime/GameEvents/GlobalEvents.h"

namespace Representation::UI::Windows {

/// Lets a level-end screen pay for a win once, however often it is shown: each win makes one
/// payment due, until it is taken or the next level is loaded. A screen first wakes when the win
/// command opens it, after the win was announced, so one is due from the start.
class PaymentPerWin {
 public:
  PaymentPerWin() = default;
  PaymentPerWin(const PaymentPerWin&) = delete;
  PaymentPerWin& operator=(const PaymentPerWin&) = delete;

  void Listen(Runtime::GameEvents::GlobalEvents& events) {
    listening += events.LevelVictory.Subscribe([this] { due = true; });
    listening += events.LevelRefreshStarted.Subscribe([this] { due = false; });
  }
  void Stop() { listening.Clear(); }

  /// True once after each win.
  bool Take() { return std::exchange(due, false); }

 private:
  bool due = true;
  Engine::Subscriptions listening;
};

}  // namespace Representation::UI::Windows
