/*
 * Takes names, list cells, table lines and call-like expressions apart, changes letter case and
 * writes numbers for display. Most parsers cut views of their input with Split, Trim and
 * WithoutTrailing and copy to strings only for the result, so the input has to live until they
 * return. Both forms of RemoveNumericSuffix share NumberedName, which peels a name from its end.
 * The decimal separator comes from the environment, without touching the global locale.
 */
#include "Utils/StringExtensions/StringUtils.h"

#include <fmt/format.h>
#include <langinfo.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace Utils::StringExtensions::StringUtils {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
constexpr std::string_view Digits = "0123456789";

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
char Lower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }

/// `text` without the run of `characters` at its end.
std::string_view WithoutTrailing(std::string_view text, std::string_view characters) {
  // When nothing else is left, the search gives npos, and npos + 1 wraps to 0, so the result is
  // empty.
  return text.substr(0, text.find_last_not_of(characters) + 1);
}

/// Takes the last character off `text` if it is one of `characters`.
bool TakeLast(std::string_view& text, std::string_view characters) {
  if (text.empty() || characters.find(text.back()) == std::string_view::npos) return false;
  text.remove_suffix(1);
  return true;
}

/// A name taken apart at its trailing number: "Guard (", "12", and whether ")" follows.
struct NumberedName {
  explicit NumberedName(std::string_view name) {
    // Peels from the back, so the order matters: "Guard (12)" with a line break loses the break,
    // then the bracket, then the digits, and "Guard (" stays as the head. The parts are views into
    // the name passed in.
    if (TakeLast(name, "\n")) LineBreak = "\n";
    Closed = TakeLast(name, ")");
    Head = WithoutTrailing(name, Digits);
    Number = name.substr(Head.size());
  }

  // Works on a copy, so that the head stays whole unless both the bracket and a white space before
  // it are there.
  bool TakeOpeningBracket() {
    std::string_view rest = Head;
    if (!TakeLast(rest, "(") || !TakeLast(rest, WhiteSpace)) return false;
    Head = rest;
    return true;
  }

  // Takes one character at most: "Guard__2" keeps its first underscore.
  bool TakeSeparator() { return TakeLast(Head, "_") || TakeLast(Head, WhiteSpace); }

  std::string_view Head;
  std::string_view Number;
  std::string_view LineBreak;
  bool Closed = false;
};

std::string WrapEachLine(std::string_view input, std::string_view prefix, std::string_view suffix) {
  std::string result;
  for (const std::string_view line : Split(input, '\n')) {
    result.append(prefix).append(line).append(suffix).push_back('\n');
  }
  // Split gives at least one part, so there is a line break to remove here even for an empty
  // input.
  result.pop_back();
  return result;
}

/// The first of LC_ALL, LC_NUMERIC and LANG that is set and not empty, in the order of precedence
/// that the C library gives them; null when none is.
const char* NumericLocaleName(const Environment& environment) {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    if (const char* name = environment(variable); name && *name) return name;
  }
  return nullptr;
}

}  // namespace

bool InvalidId(std::string_view input) { return input == None || Trim(input).empty(); }

std::string RemoveNumericSuffix(std::string_view input) {
  NumberedName name(input);
  if (name.Number.empty()) return std::string(input);
  // Without a closing bracket the separator is optional. With one, the full " (" is required, so
  // "Guard(2)" comes back unchanged.
  if (!name.Closed) {
    name.TakeSeparator();
  } else if (!name.TakeOpeningBracket()) {
    return std::string(input);
  }
  return std::string(name.Head).append(name.LineBreak);
}

std::string RemoveNumericSuffix(std::string_view input, int& number) {
  number = 0;
  NumberedName name(input);
  if (name.Number.empty()) return std::string(input);
  // A number too large for an int leaves the target untouched, so the 0 set above stands.
  std::from_chars(name.Number.data(), name.Number.data() + name.Number.size(), number);
  // Closed is not consulted here, so "Guard (2" also gives "Guard". Once a number is found, a line
  // break at the end is dropped.
  if (!name.TakeOpeningBracket()) name.TakeSeparator();
  return std::string(name.Head);
}

std::string RemoveBracketSuffix(std::string_view input) {
  std::string result;
  while (true) {
    const size_t open = input.find('(');
    // A search that starts at npos finds nothing, so the one test below covers a missing opening
    // bracket as well as a missing closing one.
    const size_t close = input.find(')', open);
    if (close == std::string_view::npos) break;
    result += WithoutTrailing(input.substr(0, open), WhiteSpace);
    input.remove_prefix(close + 1);
  }
  result += input;
  result.resize(WithoutTrailing(result, WhiteSpace).size());
  return result;
}

Expression ParseExpression(std::string_view commandString) {
  const size_t open = commandString.find('(');
  // Text without a bracket becomes the name as it stands, untrimmed.
  if (open == std::string_view::npos) return {std::string(commandString), {}};

  Expression expression{std::string(Trim(commandString.substr(0, open))), {}};
  // For "HasItem(Gem, 3)" the rest is "Gem, 3)", then "Gem, 3", then the two arguments. The
  // closing bracket may be missing.
  for (const auto arg : Split(WithoutTrailing(commandString.substr(open + 1), ")"), ',')) {
    expression.Args.emplace_back(Trim(arg));
  }
  return expression;
}

bool TrySplitStringArray(std::string_view input, std::vector<std::string>& result) {
  result.clear();
  // Either mark makes a list, so "[a" holds one item and "[]" is a valid list with none.
  if (!input.starts_with('[') && input.find('|') == std::string_view::npos) return false;

  constexpr std::string_view Decoration = "{}[] \"";
  for (const std::string_view part : Split(input, '|')) {
    std::string item(part);
    // Decoration goes wherever it stands, inner blanks included: "[a b|c]" gives "ab" and "c".
    std::erase_if(item, [&](char c) { return Decoration.find(c) != std::string_view::npos; });
    if (!item.empty()) result.push_back(std::move(item));
  }
  return true;
}

// An empty result can mean an empty list or no list at all; TrySplitStringArray tells them apart.
std::vector<std::string> SplitStringArray(std::string_view input) {
  std::vector<std::string> result;
  TrySplitStringArray(input, result);
  return result;
}

std::vector<std::string> ParseCsvLine(std::string_view line) {
  std::vector<std::string> fields;
  std::string field;
  bool inQuotes = false;
  for (size_t i = 0; i < line.size(); ++i) {
    // Has to come before the test for a single quote, or a doubled one would toggle twice and
    // vanish. The line "a ""b""",c gives the fields a "b" and c.
    if (line.substr(i).starts_with("\"\"")) {
      field += line[i++];
    } else if (line[i] == '"') {
      inQuotes = !inQuotes;
    } else if (line[i] == ',' && !inQuotes) {
      fields.emplace_back(Trim(field));
      field.clear();
    } else {
      field += line[i];
    }
  }
  // No comma follows the last field, so it is added here; "a," therefore ends with an empty one.
  fields.emplace_back(Trim(field));
  return fields;
}

std::string CamelCaseToSnakeCase(std::string_view input) {
  std::string result;
  for (const char c : input) {
    // Each capital after the first character starts a word, so "HPBar" gives "h_p_bar".
    if (IsUpper(c) && !result.empty()) result += '_';
    result += Lower(c);
  }
  return result;
}

std::string SnakeCaseToCamelCase(std::string_view input) {
  std::string result;
  // Empty parts add nothing, so doubled underscores vanish.
  for (const std::string_view word : Split(input, '_')) result += CamelToPascalCase(word);
  return result;
}

std::string CamelToPascalCase(std::string_view input) {
  std::string result(input);
  if (!result.empty()) result.front() = Upper(result.front());
  return result;
}

std::string PascalToCamelCase(std::string_view input) {
  std::string result(input);
  if (!result.empty()) result.front() = Lower(result.front());
  return result;
}

std::string PrependToEachLine(std::string_view input, std::string_view prependString) {
  return WrapEachLine(input, prependString, "");
}

std::string AppendToEachLine(std::string_view input, std::string_view appendString) {
  return WrapEachLine(input, "", appendString);
}

std::string Tabulate(std::string_view input) { return PrependToEachLine(input, "    "); }

std::string DecimalSeparator(const Environment& environment) {
  const char* name = NumericLocaleName(environment);
  if (!name) return ".";
  // Only the number category is loaded, so a locale that the other categories name, installed or
  // not, is no matter.
  const locale_t locale = newlocale(LC_NUMERIC_MASK, name, nullptr);
  if (!locale) return ".";
  // The text belongs to the locale, so it is copied before the locale is freed.
  std::string separator = nl_langinfo_l(RADIXCHAR, locale);
  freelocale(locale);
  return separator.empty() ? "." : separator;
}

const std::string& SystemDecimalSeparator() {
  static const std::string separator =
      DecimalSeparator([](const char* name) { return std::getenv(name); });
  return separator;
}

std::string FormatToTwoDecimals(float value, std::string_view decimalSeparator) {
  // Under the default rounding mode 0.125 becomes 12.5, then 12, and is shown as "0.12".
  const float rounded = std::nearbyint(value * 100.0f) / 100.0f;
  if (rounded == 0) return "0";  // Never "-0".
  // Wholeness is judged after rounding, so 2.999 gives "3". Without a locale flag fmt writes a
  // point, which the replacement below relies on.
  std::string text = fmt::format("{:.{}f}", rounded, rounded == std::trunc(rounded) ? 0 : 2);
  if (const size_t point = text.find('.'); point != std::string::npos) {
    text.replace(point, 1, decimalSeparator);
  }
  return text;
}

std::string_view Trim(std::string_view input) {
  input = WithoutTrailing(input, WhiteSpace);
  // The empty case must return early: the search would give npos, and substr would throw.
  return input.empty() ? input : input.substr(input.find_first_not_of(WhiteSpace));
}

std::string ToLower(std::string_view input) {
  std::string result(input);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
  return std::ranges::equal(left, right, {}, Lower, Lower);
}

std::vector<std::string_view> Split(std::string_view input, char separator) {
  std::vector<std::string_view> parts;
  for (size_t end = input.find(separator); end != std::string_view::npos;
       end = input.find(separator)) {
    parts.push_back(input.substr(0, end));
    input.remove_prefix(end + 1);
  }
  // What follows the last separator is a part too, so the result is never empty: "a,,b" gives
  // three parts, and an empty input gives one empty part.
  parts.push_back(input);
  return parts;
}

}  // namespace Utils::StringExtensions::StringUtils
