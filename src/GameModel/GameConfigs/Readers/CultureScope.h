#pragma once

#include <clocale>

namespace GameModel::GameConfigs::Readers {

/// Gives the calling thread another locale until the scope ends.
class [[nodiscard]] CultureScope {
 public:
  /// A locale that the system lacks changes nothing.
  explicit CultureScope(const char* name) : culture(newlocale(LC_ALL_MASK, name, nullptr)) {
    if (culture) originalCulture = uselocale(culture);
  }
  CultureScope(const CultureScope&) = delete;
  CultureScope& operator=(const CultureScope&) = delete;
  ~CultureScope() { Dispose(); }

  /// The same on every device.
  static CultureScope Invariant() { return CultureScope("C"); }

  /// Ends the scope early.
  void Dispose() {
    if (!culture) return;
    uselocale(originalCulture);
    freelocale(culture);
    culture = nullptr;
  }

 private:
  locale_t culture;
  locale_t originalCulture = nullptr;
};

}  // namespace GameModel::GameConfigs::Readers
