#include "Utils/EngineUtils/Saves/DateTime.h"

#include <fmt/chrono.h>

#include <chrono>
#include <ctime>

namespace Utils::EngineUtils::Saves::DateTime {

std::string Now() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const auto wholeSeconds = floor<seconds>(now);
  const auto ticks = duration_cast<nanoseconds>(now - wholeSeconds).count() / 100;
  const std::tm local = fmt::localtime(system_clock::to_time_t(wholeSeconds));
  std::string text = fmt::format("{0:%Y-%m-%dT%H:%M:%S}.{1:07}{0:%z}", local, ticks);
  return text.insert(text.size() - 2, ":");
}

}  // namespace Utils::EngineUtils::Saves::DateTime
