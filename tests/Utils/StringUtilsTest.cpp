/*
 * Checks the text helpers: cutting suffixes, splitting expressions, lists and CSV lines, changing
 * case, writing numbers and reading arguments. Most tests walk a table of inputs and expected
 * results chosen around the limits of a rule. The separator test passes in a lookup function in
 * place of the process environment and needs compiled locales, which its fixture makes findable
 * for the whole suite.
 */
#include "Utils/StringExtensions/StringUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Utils/Conversion/ConversionUtils.h"

namespace {

using namespace Utils::StringExtensions::StringUtils;
using namespace Utils::Conversion;
using Texts = std::vector<std::string>;
using TextPair = std::pair<const char*, const char*>;

TEST(StringUtilsTest, OnlyBlankTextsAndExactlyNoneAreNoId) {
  for (const char* id : {"", " \t ", "None"}) EXPECT_TRUE(InvalidId(id)) << id;
  for (const char* id : {"none", " None", "None2"}) EXPECT_FALSE(InvalidId(id)) << id;
}

TEST(StringUtilsTest, OneTrailingNumberGoesInEachOfItsForms) {
  // The number may follow an underscore, a space or nothing, or stand in brackets after a space.
  // Only the last one goes, so Guard_1_2 keeps its _1, and it has to end the text, as (2)x shows.
  for (const auto& [name, bare] : std::vector<TextPair>{{"Guard_2", "Guard"},
                                                        {"Guard (12)", "Guard"},
                                                        {"Guard 2", "Guard"},
                                                        {"Guard22", "Guard"},
                                                        {"Guard_1_2", "Guard_1"},
                                                        {"Guard (2)x", "Guard (2)x"},
                                                        {"Guard(2)", "Guard(2)"},
                                                        {"Guard (Clone)", "Guard (Clone)"},
                                                        {"12", ""},
                                                        {"", ""}}) {
    EXPECT_EQ(RemoveNumericSuffix(name), bare);
  }
}

TEST(StringUtilsTest, TheRemovedNumberIsReportedWhenItFits) {
  struct Case {
    const char* name;
    int number;
  };
  // One bracket of the pair is enough. 99999999999 exceeds an int, so its digits are removed but
  // the number reads 0.
  for (const Case c : {Case{"Guard (3)", 3},
                       {"Guard (3", 3},
                       {"Guard 3)", 3},
                       {"Guard99999999999", 0},
                       {"Guard", 0}}) {
    int number = -1;
    EXPECT_EQ(RemoveNumericSuffix(c.name, number), "Guard") << c.name;
    EXPECT_EQ(number, c.number) << c.name;
  }
}

TEST(StringUtilsTest, BracketedGroupsGoWhereverTheyStand) {
  // A blank beside each group goes with it, so one space is left between A and B; a bracket that
  // never closes stays.
  EXPECT_EQ(RemoveBracketSuffix("A (x) B (y) "), "A B");
  EXPECT_EQ(RemoveBracketSuffix("Guard (2) (Clone)"), "Guard");
  EXPECT_EQ(RemoveBracketSuffix("Guard (x"), "Guard (x");
}

TEST(StringUtilsTest, AnExpressionSplitsIntoNameAndArguments) {
  EXPECT_EQ(ParseExpression(" HasItem (Gem, 3)").Name, "HasItem");
  // Without a bracket the text is taken as it stands, blanks included.
  EXPECT_EQ(ParseExpression(" Bare ").Name, " Bare ");
  // Brackets with nothing between them give one empty argument, no brackets give none. Closing
  // brackets are stripped only from the very end of the text: (b)) loses both, while a blank
  // behind F(a) keeps the bracket in the argument.
  for (const auto& [text, args] :
       std::vector<std::pair<const char*, Texts>>{{"HasItem(Gem, 3)", {"Gem", "3"}},
                                                  {"F", {}},
                                                  {"F()", {""}},
                                                  {"F(a,,b)", {"a", "", "b"}},
                                                  {"F(a, (b))", {"a", "(b"}},
                                                  {"F(a) ", {"a)"}}}) {
    EXPECT_EQ(ParseExpression(text).Args, args) << text;
  }
}

TEST(StringUtilsTest, AListNeedsABarOrAnOpeningBracket) {
  Texts items;
  // Blanks, quotes and braces are stripped from the items, and the empty one between the two bars
  // is dropped.
  EXPECT_TRUE(TrySplitStringArray("[Fire Rate|\"x\"||{y}]", items));
  EXPECT_EQ(items, (Texts{"FireRate", "x", "y"}));
  // A refusal empties the items left from the call before.
  EXPECT_FALSE(TrySplitStringArray("a]", items));
  EXPECT_TRUE(items.empty());
  EXPECT_TRUE(TrySplitStringArray("[]", items));
  EXPECT_TRUE(items.empty());
  EXPECT_EQ(SplitStringArray("[a"), Texts{"a"});
}

TEST(StringUtilsTest, ACsvLineHonoursQuotesAndTrimsItsFields) {
  // A comma at the end opens one more, empty field. Inside quotes a comma is text, and an unclosed
  // quote reaches to the end of the line.
  for (const auto& [line, fields] :
       std::vector<std::pair<const char*, Texts>>{{"", {""}},
                                                  {" a ,b,\r", {"a", "b", ""}},
                                                  {R"("a, b",c)", {"a, b", "c"}},
                                                  {R"("say ""hi"" now")", {R"(say "hi" now)"}},
                                                  {R"(a,"",b)", {"a", "\"", "b"}},
                                                  {R"("open,end)", {"open,end"}}}) {
    EXPECT_EQ(ParseCsvLine(line), fields) << line;
  }
}

TEST(StringUtilsTest, CaseAndLinesConvert) {
  EXPECT_EQ(CamelCaseToSnakeCase("HPBar"), "h_p_bar");
  EXPECT_EQ(SnakeCaseToCamelCase("_fire__rate"), "FireRate");
  EXPECT_EQ(PascalToCamelCase("FireRate"), "fireRate");
  EXPECT_EQ(CamelToPascalCase(""), "");
  EXPECT_EQ(Tabulate("a\n\nb"), "    a\n    \n    b");
  // The empty piece after the last newline counts as a line.
  EXPECT_EQ(AppendToEachLine("a\n", ";"), "a;\n;");
}

TEST(StringUtilsTest, TwoDecimalsRoundHalvesToEvenAndWholeResultsHaveNone) {
  struct Case {
    float value;
    const char *withPoint, *withArabicSeparator;
  };
  // 2.125 is exact in binary and thus a true half, which goes to the even 2.12. 1.005f lies just
  // below its decimal and gives 1.00, whose zeros are dropped, and -0.001 loses its sign along
  // with its digits.
  for (const Case c : {Case{100, "100", "100"},
                       {-0.5f, "-0.50", "-0\u066b50"},
                       {2.125f, "2.12", "2\u066b12"},
                       {1234.5f, "1234.50", "1234\u066b50"},
                       {1.005f, "1", "1"},
                       {-0.001f, "0", "0"}}) {
    EXPECT_EQ(FormatToTwoDecimals(c.value, "."), c.withPoint);
    EXPECT_EQ(FormatToTwoDecimals(c.value, "\u066b"), c.withArabicSeparator);
  }
}

/// Finds the locales that the build compiles for these tests, besides the machine's own.
class DecimalSeparatorTest : public testing::Test {
 protected:
  // The C library searches LOCPATH for compiled locales, so it has to be set before a test asks
  // for one.
  static void SetUpTestSuite() { setenv("LOCPATH", TEST_LOCALES, 1); }
  static void TearDownTestSuite() { unsetenv("LOCPATH"); }
};

TEST_F(DecimalSeparatorTest, OnlyTheNumberFormatThatTheEnvironmentNamesCounts) {
  using Variables = std::map<std::string, std::string>;
  struct Case {
    Variables environment;
    const char* separator;
  };
  for (const auto& [environment, separator] : std::vector<Case>{
           {{}, "."},
           {{{"LANG", "de_DE.UTF-8"}}, ","},
           {{{"LANG", "C.UTF-8"}}, "."},
           // Whatever the other categories name, installed or not.
           {{{"LANG", "en_US.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}}, ","},
           {{{"LC_CTYPE", "UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}}, ","},
           {{{"LC_CTYPE", "de_DE.UTF-8"}, {"LC_MONETARY", "de_DE.UTF-8"}}, "."},
           // LC_ALL wins, then LC_NUMERIC, then LANG; an empty one counts as unset.
           {{{"LANG", "de_DE.UTF-8"}, {"LC_NUMERIC", "C"}}, "."},
           {{{"LC_ALL", "C"}, {"LC_NUMERIC", "de_DE.UTF-8"}}, "."},
           {{{"LC_ALL", ""}, {"LC_NUMERIC", ""}, {"LANG", "de_DE.UTF-8"}}, ","},
           // A number format that is not installed is not made up from another variable.
           {{{"LC_NUMERIC", "xx_XX.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "."},
           // Arabic script's separator takes two bytes, and keeps both.
           {{{"LC_NUMERIC", "ps_AF.UTF-8"}}, "\u066b"}}) {
    // Stands in for getenv: null means unset, and the returned pointer lives only as long as the
    // table entry.
    const auto lookUp = [&](const char* name) -> const char* {
      const auto found = environment.find(name);
      return found == environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(DecimalSeparator(lookUp), separator) << testing::PrintToString(environment);
  }
}

TEST(ConversionUtilsTest, AnArgumentTakesTheFirstTypeThatFits) {
  // Whole numbers are tried first: 4000000000 exceeds an int and becomes a float, as do 1e3 and
  // the grouped 1,000. List items are parsed by the same rules.
  for (const auto& [text, argument] : std::vector<std::pair<const char*, Argument>>{
           {" -3 ", {-3}},
           {"+12", {12}},
           {"1e3", {1000.0f}},
           {".5", {0.5f}},
           {"1,000", {1000.0f}},
           {"4000000000", {4e9f}},
           {" TRUE", {true}},
           {"[1|b]", {Arguments{{1}, {std::string("b")}}}}}) {
    EXPECT_EQ(ConversionUtils::ParseArgument(text), argument) << text;
  }
  // What fits no type stays text: a comma may neither lead nor follow the point, 1e99 is beyond a
  // float, and inf and nan are not taken as numbers.
  for (const std::string text : {"", "abc", "+-1", ",1", "1.0,0", "1x", "inf", "nan", "1e99"}) {
    EXPECT_EQ(ConversionUtils::ParseArgument(text), Argument{text}) << text;
  }
}

}  // namespace
