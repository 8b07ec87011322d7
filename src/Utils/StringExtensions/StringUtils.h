#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The text operations that ids, table cells and debug dumps rest on. Letters, digits and white
/// space are those of ASCII; other bytes pass through untouched.
namespace Utils::StringExtensions::StringUtils {

/// The id that stands for "nothing set".
inline constexpr std::string_view None = "None";

/// True for a blank text and for exactly "None".
bool InvalidId(std::string_view input);

/// Drops one trailing number: "Guard_2", "Guard (2)", "Guard 2" and "Guard2" all give "Guard".
std::string RemoveNumericSuffix(std::string_view input);

/// Also reports the number (0 when there is none or it does not fit), and bears a missing bracket.
std::string RemoveNumericSuffix(std::string_view input, int& number);

/// Drops every bracketed group with the white space before it: "A (x) B (y)" gives "A B".
std::string RemoveBracketSuffix(std::string_view input);

struct Expression {
  std::string Name;
  std::vector<std::string> Args;
};

/// Splits "HasItem(Gem, 3)" into its name and arguments. Empty brackets hold one empty argument.
Expression ParseExpression(std::string_view commandString);

/// Reads a list cell, "[a|b]" or "a|b". False, with an empty result, for a text that is no list.
bool TrySplitStringArray(std::string_view input, std::vector<std::string>& result);
std::vector<std::string> SplitStringArray(std::string_view input);

/// The trimmed fields of one line of a table; always at least one.
std::vector<std::string> ParseCsvLine(std::string_view line);

/// "FireRate" gives "fire_rate".
std::string CamelCaseToSnakeCase(std::string_view input);
/// "fire_rate" gives "FireRate", with a capital.
std::string SnakeCaseToCamelCase(std::string_view input);
std::string CamelToPascalCase(std::string_view input);
std::string PascalToCamelCase(std::string_view input);

std::string PrependToEachLine(std::string_view input, std::string_view prependString);
std::string AppendToEachLine(std::string_view input, std::string_view appendString);
/// Indents every line by four blanks.
std::string Tabulate(std::string_view input);

/// Looks an environment variable up: its value, or null when it is not set.
using Environment = std::function<const char*(const char* name)>;

/// The decimal separator of the number format that an environment names, whole, for it may take
/// more than one byte. LC_ALL, else LC_NUMERIC, else LANG names it, whichever is set and not empty;
/// no other category counts. A point where none is set or the one named is not installed.
std::string DecimalSeparator(const Environment& environment);

/// The decimal separator of the process's environment, read once, and without changing the C
/// locale, on which the reading of the tables relies.
const std::string& SystemDecimalSeparator();

/// Rounds to hundredths, halves to even, and leaves the decimals off a whole result: "3", "0.50",
/// or "0,50" where the decimal separator is a comma.
std::string FormatToTwoDecimals(float value,
                                std::string_view decimalSeparator = SystemDecimalSeparator());

std::string_view Trim(std::string_view input);
std::string ToLower(std::string_view input);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);

/// The parts between separators, empty ones included. They point into `input`.
std::vector<std::string_view> Split(std::string_view input, char separator);

}  // namespace Utils::StringExtensions::StringUtils
