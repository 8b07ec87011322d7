/*
 * Reads a script line word by word from a string stream and converts words to numbers, throwing on
 * a missing, wrong or surplus argument.
 */
#include "playtest/Words.h"

#include <optional>
#include <stdexcept>

#include "Utils/Conversion/ConversionUtils.h"

namespace Playtest {

using namespace Utils::Conversion;

template <>
int Parse(const std::string& word) {
  if (const auto number = ConversionUtils::TryParseInt(word)) return *number;
  throw std::invalid_argument("'" + word + "' is no whole number");
}

template <>
float Parse(const std::string& word) {
  if (const auto number = ConversionUtils::TryParseFloat(word)) return *number;
  throw std::invalid_argument("'" + word + "' is no number");
}

template <>
std::string Parse(const std::string& word) {
  return word;
}

// Skips blanks first, so trailing ones do not count as an argument.
bool Words::AtEnd() { return (stream >> std::ws).eof(); }

std::string Words::Word() {
  std::string word;
  if (!(stream >> word)) throw std::invalid_argument("An argument is missing");
  return word;
}

float Words::Seconds() {
  const float seconds = Number();
  if (seconds < 0) throw std::invalid_argument("A time cannot be negative");
  return seconds;
}

std::string Words::Rest() {
  // The first word must exist and sheds the blanks before it. The rest of the line is added as it
  // stands and then loses its trailing blanks, so '  Left Shift ' gives 'Left Shift'.
  std::string rest = Word();
  if (std::string more; std::getline(stream, more)) rest += more;
  return rest.erase(rest.find_last_not_of(" \t\r") + 1);
}

void Words::End() {
  if (!AtEnd()) throw std::invalid_argument("'" + Rest() + "' is one argument too many");
}

}  // namespace Playtest
