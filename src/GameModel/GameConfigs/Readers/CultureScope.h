#pragma once

#include <optional>

#include "Engine/Platform/ThreadLocale.h"

namespace GameModel::GameConfigs::Readers {

/// Makes the calling thread read and write numbers in another culture until the scope ends.
class [[nodiscard]] CultureScope {
 public:
  explicit CultureScope(const char* localeName) : culture(std::in_place, localeName) {}

  /// The same on every device.
  static CultureScope Invariant() { return CultureScope("C"); }

  /// Ends the scope early.
  void Dispose() { culture.reset(); }

 private:
  std::optional<Engine::ThreadLocale> culture;
};

}  // namespace GameModel::GameConfigs::Readers
