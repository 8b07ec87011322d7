/*
 * Writes the present local time as text and recognises such texts by their form alone.
 */
#include "Utils/EngineUtils/Saves/DateTime.h"

#include <fmt/chrono.h>

#include <chrono>
#include <ctime>
#include <regex>

namespace Utils::EngineUtils::Saves::DateTime {

std::string Now() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const auto wholeSeconds = floor<seconds>(now);
  // Counts units of 100 nanoseconds, which fill seven digits: half a second is 5000000.
  const auto ticks = duration_cast<nanoseconds>(now - wholeSeconds).count() / 100;
  const std::tm local = fmt::localtime(system_clock::to_time_t(wholeSeconds));
  std::string text = fmt::format("{0:%Y-%m-%dT%H:%M:%S}.{1:07}{0:%z}", local, ticks);
  // `%z` gives "+0100"; the colon goes before the last two digits.
  return text.insert(text.size() - 2, ":");
}

// Checks the form, not the calendar: month 99 passes.
bool IsDate(std::string_view text) {
  static const std::regex Form(
      R"([0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}(\.[0-9]{1,7})?(Z|[+-][0-9]{2}:[0-9]{2})?)");
  return std::regex_match(text.begin(), text.end(), Form);
}

}  // namespace Utils::EngineUtils::Saves::DateTime
