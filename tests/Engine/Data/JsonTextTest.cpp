/*
 * Checks how damaged JSON text is mended before parsing: invalid UTF-8 and unpaired surrogate
 * escapes become replacement characters, and whatever follows the first document is cut. Each case
 * compares the mended text and the list of mends, which stays empty when nothing had to change.
 */
#include "Engine/Data/JsonText.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using Engine::MendJson;
using testing::ElementsAre;
using testing::IsEmpty;

/// U+FFFD, as many times.
std::string Replaced(int count) {
  std::string text;
  for (int time = 0; time < count; ++time) text += "\xEF\xBF\xBD";
  return text;
}

TEST(JsonTextTest, EachStrayByteOrEscapedHalfOfASurrogatePairReadsAsTheReplacementCharacter) {
  struct Case {
    std::string bytes, text;
  };
  const std::string sound = "\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\"";
  for (const Case& c : {
           Case{sound, sound},
           {"\"a\xC3\"", "\"a" + Replaced(1) + "\""},
           {"\"\xE2\x82\"", "\"" + Replaced(2) + "\""},
           // An overlong form, a surrogate and a code point past the last.
           {"\"\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80\"", "\"" + Replaced(9) + "\""},
           {R"(["\ud800", "\uDC00x", "\ud83d\ude00", "\\ud800", "\u00e9", "\ud800\u0041"])",
            R"(["\ufffd", "\ufffdx", "\ud83d\ude00", "\\ud800", "\u00e9", "\ufffd\u0041"])"},
           {R"({"\ud83d": "\"\ud800"})", R"({"\ufffd": "\"\ufffd"})"},
           {R"("\ud800\ud800\udc00")", R"("\ufffd\ud800\udc00")"},
           {R"("\ud8)", R"("\ud8)"},
       }) {
    SCOPED_TRACE(c.bytes);
    const auto mended = MendJson(c.bytes);
    EXPECT_EQ(mended.Text, c.text);
    // Repairs of this kind are summed up in one entry, even for nine bytes.
    EXPECT_EQ(mended.Mends.size(), c.text == c.bytes ? 0U : 1U);
  }
}

TEST(JsonTextTest, WhatFollowsTheFirstDocumentIsLeftOut) {
  struct Case {
    std::string bytes, text;
  };
  for (const Case& c : {
           Case{R"({"a":[1,{"b":2}]} x)", R"({"a":[1,{"b":2}]})"},
           {R"({"a":1}{"a":2})", R"({"a":1})"},
           {R"("text" 5)", R"("text")"},
           {"7 8", "7"},
       }) {
    SCOPED_TRACE(c.bytes);
    const auto mended = MendJson(c.bytes);
    EXPECT_EQ(mended.Text, c.text);
    EXPECT_THAT(mended.Mends, ElementsAre("the text after the document is left out"));
  }
  // Brackets in texts, blanks at the end and a document that never ends are no stray text.
  for (const std::string bytes : {R"({"a":"}]\"{"}  )", R"({"a": [1, }  )", "} {}", ""}) {
    SCOPED_TRACE(bytes);
    const auto mended = MendJson(bytes);
    EXPECT_EQ(mended.Text, bytes);
    EXPECT_THAT(mended.Mends, IsEmpty());
  }
}

}  // namespace
