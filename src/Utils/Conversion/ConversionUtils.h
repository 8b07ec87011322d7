#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Utils::Conversion {

struct Argument;
using Arguments = std::vector<Argument>;

/// One argument of a command or condition, typed by the look of its text.
struct Argument {
  std::variant<int, float, bool, Arguments, std::string> Value;

  bool operator==(const Argument&) const = default;
};

/// Reads values from text in the same way on every device. White space around a value is allowed.
namespace ConversionUtils {

/// Digits with an optional sign. Nothing when the number does not fit.
std::optional<int> TryParseInt(std::string_view text);

/// A decimal number with optional sign, exponent and thousands separators ("1,000"). Nothing for a
/// number too large to hold, and for words such as "inf" and "nan", which may well be ids.
std::optional<float> TryParseFloat(std::string_view text);

/// "true" or "false", in any letter case.
std::optional<bool> TryParseBool(std::string_view text);

/// The first reading that fits: whole number, number, truth value, list, or else the text itself.
Argument ParseArgument(std::string_view arg);
Arguments ParseArgs(std::span<const std::string> args);

}  // namespace ConversionUtils
}  // namespace Utils::Conversion
