/*
 * Turns argument texts into typed values by trying one reading after another until one fits.
 * Numbers go through `std::from_chars`, which ignores the locale, and must use up the whole
 * trimmed text. Lists are converted part by part through the same functions, so they can nest.
 */
#include "Utils/Conversion/ConversionUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "Utils/StringExtensions/StringUtils.h"

namespace Utils::Conversion::ConversionUtils {
namespace {

namespace StringUtils = StringExtensions::StringUtils;

/// Reads all of `text` as one number, which may carry a plus sign.
template <class Number>
std::optional<Number> ParseWholeText(std::string_view text) {
  // `std::from_chars` rejects a leading plus, so it is removed; "+-5" keeps it and fails instead
  // of reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

/// Commas count as thousands separators only between the first digit and the fraction.
std::string WithoutThousandsSeparators(std::string_view text) {
  const size_t fraction = std::min(text.find_first_of(".eE"), text.size());
  const size_t firstDigit = text.find_first_of("0123456789");
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    // "1,000.5" becomes "1000.5", while ",5" and "1.0,5" keep their comma and then fail as
    // numbers.
    if (text[i] != ',' || i < firstDigit || i > fraction) result += text[i];
  }
  return result;
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) {
  return ParseWholeText<int>(StringUtils::Trim(text));
}

std::optional<float> TryParseFloat(std::string_view text) {
  // Read as a double, so that "1e-50", too small for a float, becomes 0 instead of an error.
  const auto number = ParseWholeText<double>(WithoutThousandsSeparators(StringUtils::Trim(text)));
  // NaN needs its own test because it would pass the comparison below, which does catch infinity.
  if (!number || std::isnan(*number)) return std::nullopt;
  if (std::abs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*number);
}

std::optional<bool> TryParseBool(std::string_view text) {
  text = StringUtils::Trim(text);
  if (StringUtils::EqualsIgnoreCase(text, "true")) return true;
  if (StringUtils::EqualsIgnoreCase(text, "false")) return false;
  return std::nullopt;
}

Argument ParseArgument(std::string_view arg) {
  // Whole numbers come first, since "5" would also read as a float. "3000000000" does not fit an
  // int and becomes a float.
  if (const auto whole = TryParseInt(arg)) return {*whole};
  if (const auto number = TryParseFloat(arg)) return {*number};
  if (const auto truth = TryParseBool(arg)) return {*truth};
  if (std::vector<std::string> parts; StringUtils::TrySplitStringArray(arg, parts)) {
    return {ParseArgs(parts)};
  }
  return {std::string(arg)};
}

Arguments ParseArgs(std::span<const std::string> args) {
  Arguments parsed;
  for (const std::string& arg : args) parsed.push_back(ParseArgument(arg));
  return parsed;
}

}  // namespace Utils::Conversion::ConversionUtils
