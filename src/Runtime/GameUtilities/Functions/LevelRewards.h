#pragma once

#include "Runtime/Services.h"

namespace Runtime::GameUtilities::Functions {

/// Gems and coins, as something pays them.
struct Payment {
  int Gems = 0;
  int Coins = 0;

  bool Nothing() const { return Gems <= 0 && Coins <= 0; }
};

/// What the session's current level pays: its win, and a retry that an advertisement paid for.
/// Throws when the tables have no row for it.
Payment LevelPay(const Configs& configs, const Player& player);

}  // namespace Runtime::GameUtilities::Functions
