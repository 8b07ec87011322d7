/*
 * Makes one random slip in a text and describes it for the report. Damage picks a line, then
 * removes it, doubles it or hands it to Garble for a finer slip. All choices are drawn from the
 * caller's generator, so the number and order of draws decide what later calls do as well.
 */
#include "mutate/Damage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "Utils/StringExtensions/StringUtils.h"

namespace Mutate {
namespace {

using namespace Utils::StringExtensions;

constexpr std::string_view Digits = "0123456789.";
constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::array AbsurdNumbers{"0",          "-1",    "1e-9", "100000",
                                   "2147483647", "-1e30", "3e38", "nan"};
// The length is given because the leading zero byte would otherwise end the string at once.
constexpr std::string_view Noise{"\0\t\xff{}[]\":,|*&$-", 15};

bool SaysSomething(std::string_view line) {
  line = StringUtils::Trim(line);
  return !line.empty() && !line.starts_with("# ");
}

/// Most slips leave the file well-formed, so that they get past the parser and into the game.
std::string Garble(std::string line, std::mt19937& random) {
  const std::size_t place = random() % line.size();
  const auto anyOf = [&](std::string_view set) {
    const std::size_t found = line.find_first_of(set, place);
    return found == std::string::npos ? line.find_first_of(set) : found;
  };

  const auto slip = random() % 10;
  // Replaces the whole number around the digit. In "speed: 12.5" it starts at 7, and as nothing
  // follows it, the length runs past the end and replace cuts it to 4. Without a digit the slip
  // falls through to the letters, and without those to the noise.
  if (const std::size_t digit = anyOf(Digits); slip < 5 && digit != std::string::npos) {
    const std::size_t start = line.find_last_not_of(Digits, digit) + 1;
    const std::size_t length = line.find_first_not_of(Digits, digit) - start;
    return line.replace(start, length, AbsurdNumbers[random() % AbsurdNumbers.size()]);
  }
  if (const std::size_t letter = anyOf(Letters); slip < 7 && letter != std::string::npos) {
    return line.insert(letter, "x");
  }
  if (slip == 7) return line.substr(0, place);
  if (slip == 8) return line.starts_with("  ") ? line.substr(2) : "  " + line;
  line[place] = Noise[random() % Noise.size()];
  return line;
}

}  // namespace

DamagedText Damage(std::string_view text, Harm harm, std::mt19937& random) {
  const auto views = StringUtils::Split(text, '\n');
  if (std::ranges::none_of(views, SaysSomething)) return {std::string(text), "0: left alone"};
  // The check above ensures that this search ends.
  std::size_t index = random() % views.size();
  while (!SaysSomething(views[index])) index = random() % views.size();

  std::vector<std::string> lines(views.begin(), views.end());
  const auto line = lines.begin() + static_cast<std::ptrdiff_t>(index);
  std::string change;
  if (harm == Harm::Removed) {
    change = "removed";
    lines.erase(line);
  } else if (harm == Harm::Doubled) {
    change = "doubled";
    lines.emplace(line, views[index]);
  } else {
    while (*line == views[index]) *line = Garble(*line, random);
    // Escaped, so that a tab or a zero byte stays readable in the report.
    change = fmt::format("garbled to {:?}", *line);
  }
  return {fmt::to_string(fmt::join(lines, "\n")), fmt::format("{}: {}", index + 1, change)};
}

}  // namespace Mutate
