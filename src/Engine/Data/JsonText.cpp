#include "Engine/Data/JsonText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <optional>
#include <system_error>

namespace Engine {
namespace {

/// The length of the well-formed UTF-8 sequence that starts the bytes, or 0 when they start none.
std::size_t SequenceLength(std::string_view bytes) {
  const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(bytes[index]); };
  const unsigned lead = byte(0);
  if (lead < 0x80) return 1;
  // The range of the second byte rules out overlong forms, surrogates and code points past
  // U+10FFFF.
  std::size_t length = 0;
  unsigned low = 0x80;
  unsigned high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    low = lead == 0xE0 ? 0xA0 : low;
    high = lead == 0xED ? 0x9F : high;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    low = lead == 0xF0 ? 0x90 : low;
    high = lead == 0xF4 ? 0x8F : high;
  } else {
    return 0;
  }
  if (bytes.size() < length) return 0;
  for (std::size_t index = 1; index < length; ++index) {
    const bool within =
        byte(index) >= (index == 1 ? low : 0x80) && byte(index) <= (index == 1 ? high : 0xBF);
    if (!within) return 0;
  }
  return length;
}

/// Each byte that starts no sequence becomes U+FFFD.
bool ReplaceBadBytes(std::string_view bytes, std::string& text) {
  constexpr std::string_view Replacement = "\xEF\xBF\xBD";
  bool replaced = false;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    const std::size_t length = SequenceLength(bytes);
    text += length ? bytes.substr(0, length) : Replacement;
    replaced |= length == 0;
    bytes.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return replaced;
}

/// The code unit of the escape "\uXXXX" at `at`, if one stands there.
std::optional<unsigned> EscapedUnit(std::string_view text, std::size_t at) {
  constexpr std::size_t Length = 6;
  if (at + Length > text.size() || text.substr(at, 2) != "\\u") return std::nullopt;
  unsigned unit = 0;
  const char* digits = text.data() + at + 2;
  const auto [end, failure] = std::from_chars(digits, digits + 4, unit, 16);
  if (failure != std::errc() || end != digits + 4) return std::nullopt;
  return unit;
}

bool IsHighSurrogate(unsigned unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(unsigned unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

/// Each escape of half a surrogate pair without its other half becomes "\ufffd", as a stray byte
/// does.
bool ReplaceLoneSurrogates(std::string& text) {
  bool replaced = false;
  bool inText = false;
  for (std::size_t index = 0; index < text.size(); ++index) {
    if (text[index] == '"') {
      inText = !inText;
      continue;
    }
    if (!inText || text[index] != '\\') continue;
    const std::optional<unsigned> unit = EscapedUnit(text, index);
    if (!unit) {
      ++index;  // The escaped character, which may be a quote.
      continue;
    }
    const std::optional<unsigned> next = EscapedUnit(text, index + 6);
    if (IsHighSurrogate(*unit) && next && IsLowSurrogate(*next)) {
      index += 11;
      continue;
    }
    if (IsHighSurrogate(*unit) || IsLowSurrogate(*unit)) {
      text.replace(index + 2, 4, "fffd");
      replaced = true;
    }
    index += 5;
  }
  return replaced;
}

/// Where the first document ends, as far as brackets and quotes tell; the end of the text when it
/// does not end before. Whether the document is sound is for the reader to decide.
std::size_t DocumentEnd(std::string_view text) {
  int depth = 0;
  bool started = false;
  bool inText = false;
  bool escaped = false;
  for (std::size_t index = 0; index < text.size(); ++index) {
    const char next = text[index];
    if (inText) {
      if (escaped) {
        escaped = false;
      } else if (next == '\\') {
        escaped = true;
      } else if (next == '"') {
        inText = false;
        if (depth == 0) return index + 1;
      }
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(next))) {
      if (started && depth == 0) return index;
      continue;
    }
    started = true;
    if (next == '"') {
      inText = true;
    } else if (next == '{' || next == '[') {
      ++depth;
    } else if (next == '}' || next == ']') {
      if (--depth < 0) return text.size();
      if (depth == 0) return index + 1;
    }
  }
  return text.size();
}

}  // namespace

MendedJson MendJson(std::string_view bytes) {
  MendedJson mended;
  if (ReplaceBadBytes(bytes, mended.Text)) {
    mended.Mends.emplace_back("bytes that are no UTF-8 read as U+FFFD");
  }
  if (ReplaceLoneSurrogates(mended.Text)) {
    mended.Mends.emplace_back("halves of surrogate pairs read as U+FFFD");
  }
  const std::size_t end = DocumentEnd(mended.Text);
  const std::string_view rest = std::string_view(mended.Text).substr(end);
  if (std::ranges::any_of(rest,
                          [](char c) { return !std::isspace(static_cast<unsigned char>(c)); })) {
    mended.Text.resize(end);
    mended.Mends.emplace_back("the text after the document is left out");
  }
  return mended;
}

}  // namespace Engine
