/*
 * Lays out a text in one run of the constructor. Parsing turns characters and sprite tags into
 * items with widths in ems, which hold at any size, so fitting can try smaller sizes by breaking
 * the lines again without measuring anew. Placing comes last, since it needs the final size and
 * lines.
 */
#include "Engine/Canvas/Internal/TextLayout.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <string>

#include "Engine/Canvas/Internal/Font.h"

namespace Engine {
namespace {

// In ems.
constexpr float LineHeight = 1.2F;
constexpr float RoomAboveAndBelow = 0.15F;
constexpr float IconHeight = 1.1F;

/// Takes one character off the text. A broken sequence gives a question mark.
char32_t TakeUtf8(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the sequence's length: 0xE2 has three. A single one marks a stray
  // continuation byte.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return U'?';

  char32_t code = lead & (0x7FU >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte stays in the text and is read as the start of the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return U'?';
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code;
}

/// Takes a tag off the text if it begins with one that names one of the sprites.
Sprite TakeSpriteTag(std::string_view& text, std::span<const Sprite> sprites) {
  if (!text.starts_with("<sprite ")) return {};
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    for (const std::string& tag : {fmt::format("<sprite index={}>", i),
                                   fmt::format("<sprite name=\"{}\">", sprites[i].Name())}) {
      // A tag that matches no usable sprite is left in the text and shows as plain characters.
      if (!sprites[i] || !text.starts_with(tag)) continue;
      text.remove_prefix(tag.size());
      return sprites[i];
    }
  }
  return {};
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const Font& font, std::span<const Sprite> sprites,
                       const TextSettings& settings)
    : capitalHeight(font.CapitalHeight()) {
  Parse(text, font, sprites);
  Fit(settings);
  Place(settings);
}

Rect TextLayout::IconRect(const Item& item) const {
  // Centres the icon on half the height of a capital, not on the baseline.
  return Rect::Around(item.Pen + Vec2(item.Advance, capitalHeight) * size / 2.F,
                      Vec2(item.Advance, IconHeight) * size);
}

void TextLayout::Parse(std::string_view text, const Font& font, std::span<const Sprite> sprites) {
  while (!text.empty()) {
    if (const Sprite icon = TakeSpriteTag(text, sprites)) {
      items.push_back({0, icon, IconHeight * icon.Size().x / std::max(icon.Size().y, 1.F)});
      continue;
    }
    const char32_t code = TakeUtf8(text);
    // Kerning widens or narrows the previous item. Icons have code 0, so they are left out along
    // with blanks and control characters.
    if (!items.empty() && items.back().Code > U' ') {
      items.back().Advance += font.Kerning(items.back().Code, code);
    }
    items.push_back({code, {}, code < U' ' ? 0 : font.Advance(code)});
  }
}

void TextLayout::Fit(const TextSettings& settings) {
  const Vec2 room = settings.Area.Size();
  // Never below a tenth of the wanted size. From 40 down to 20 the sizes run 40, 38.4, 36.9 and so
  // on, and exactly 20 is the last one tried.
  const float smallest = std::max(settings.SmallestSize, settings.Size / 10);
  for (size = settings.Size;; size = std::max(size * 0.96F, smallest)) {
    BreakLines(settings.Wrap ? room.x / size : std::numeric_limits<float>::max());
    const float width = std::ranges::max(lines, {}, &Line::width).width;
    // A rectangle with no length along an axis sets no limit along it.
    fits =
        (room.x <= 0 || width * size <= room.x) && (room.y <= 0 || BlockHeight() * size <= room.y);
    if (fits || !(size > smallest && size > 1e-6F)) return;
  }
}

void TextLayout::BreakLines(float widest) {
  lines.assign(1, {});
  // The current line as it stood before its latest blank; its end is the index of that blank.
  Line upToLastBlank;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].Code == U'\n') {
      lines.push_back({i + 1, i + 1});
      continue;
    }
    Line& line = lines.back();
    if (items[i].Code == U' ') upToLastBlank = line;
    line.width += items[i].Advance;
    line.end = i + 1;
    // The blank must lie in this line and have something before it. Otherwise a word that is too
    // wide stays whole and overflows.
    if (line.width > widest && upToLastBlank.end > line.first) {
      // With letters 1 wide, a blank of 0.5 and a limit of 4, "ab cd" overflows at 4.5. The first
      // line keeps 2, and 4.5 - 2 - 0.5 = 2 moves on; the blank belongs to neither line.
      const float carried = line.width - upToLastBlank.width - items[upToLastBlank.end].Advance;
      // Must come before the push, which may move the lines and leave this reference dangling.
      line = upToLastBlank;
      lines.push_back({upToLastBlank.end + 1, i + 1, carried});
    }
  }
}

float TextLayout::BlockHeight() const {
  // In ems. With capitals of 0.7, one line takes 1 and three take 3.4.
  return capitalHeight + 2 * RoomAboveAndBelow + LineHeight * static_cast<float>(lines.size() - 1);
}

void TextLayout::Place(const TextSettings& settings) {
  const Vec2 anchor = settings.Area.At(settings.Align);
  // With an alignment of 0.5, a block 40 high in an area from 0 to 100 has its top at 70 and its
  // bottom at 30.
  const float top = anchor.y + BlockHeight() * size * (1 - settings.Align.y);
  const float widest = std::ranges::max(lines, {}, &Line::width).width * size;
  bounds = {{anchor.x - widest * settings.Align.x, top - BlockHeight() * size},
            {anchor.x + widest * (1 - settings.Align.x), top}};
  float baseline = top - (RoomAboveAndBelow + capitalHeight) * size;
  for (const Line& line : lines) {
    Vec2 pen(anchor.x - line.width * size * settings.Align.x, baseline);
    // Line feeds and blanks dropped at a break are in no line, so their pens stay at zero.
    for (std::size_t i = line.first; i < line.end; ++i) {
      items[i].Pen = pen;
      pen.x += items[i].Advance * size;
    }
    baseline -= LineHeight * size;
  }
}

}  // namespace Engine
