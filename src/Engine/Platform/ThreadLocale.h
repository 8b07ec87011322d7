#pragma once

#include <clocale>

namespace Engine {

/// Gives the calling thread another locale for as long as it exists. One that the system lacks
/// changes nothing.
class ThreadLocale {
 public:
  explicit ThreadLocale(const char* name) : locale(newlocale(LC_ALL_MASK, name, nullptr)) {
    if (locale) original = uselocale(locale);
  }
  ThreadLocale(const ThreadLocale&) = delete;
  ThreadLocale& operator=(const ThreadLocale&) = delete;
  ~ThreadLocale() {
    if (!locale) return;
    uselocale(original);
    freelocale(locale);
  }

 private:
  locale_t locale;
  locale_t original = nullptr;
};

}  // namespace Engine
