/*
 * Finds sprites by atlas and name, and reads each picture only when its size, slice or text is
 * first wanted. Looking up an atlas lists its folder once and makes an unread entry for each name.
 * Sprites and atlases handed out are pointers into that library, so its entries must stay where
 * they are.
 */
#include "Engine/Canvas/Sprite.h"

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Core/System.h"
#include "Engine/Data/Data.h"
#include "Engine/Data/Resources.h"

namespace Engine {

struct Sprite::Source {
  /// Reads the file, the first time.
  const Source& Loaded();

  std::string folder;
  std::string name;
  // Set on the first attempt to read, whether or not that succeeds.
  bool loaded = false;
  std::string svg;
  Vec2 size{0};
  Margin slice;
};

struct SpriteAtlas::Source {
  std::map<std::string, Sprite::Source, std::less<>> sprites;
};

namespace {

// Adding to a `std::map` does not move its other entries, which keeps the handles' pointers valid.
struct AtlasLibrary final : System {
  std::map<std::string, SpriteAtlas::Source, std::less<>> atlases;
};

/// The numbers in one attribute of the picture's root element.
std::vector<float> SvgRootNumbers(std::string_view svg, const std::string& attribute) {
  // Without an "<svg" the search gives `npos`, which the limit turns into an empty root and so
  // into no numbers.
  std::string root(svg.substr(std::min(svg.find("<svg"), svg.size())));
  root.resize(std::min(root.find('>'), root.size()));
  std::ranges::replace_if(
      root, [](char c) { return c == '\n' || c == '\t' || c == ','; }, ' ');
  // The leading space keeps "width" from matching inside "stroke-width"; line breaks and tabs
  // became spaces above for the same reason.
  const auto start = root.find(" " + attribute + "=");
  if (start == std::string::npos) return {};

  std::istringstream value(root.substr(start + attribute.size() + 2));
  value.ignore();  // The opening quote; the closing one ends the numbers.
  std::vector<float> numbers;
  // Reading ends at the first thing that is not a number, and negative numbers count as 0.
  for (float number = 0; value >> number;) numbers.push_back(std::max(number, 0.F));
  return numbers;
}

Vec2 SvgNaturalSize(std::string_view svg) {
  const auto width = SvgRootNumbers(svg, "width");
  const auto height = SvgRootNumbers(svg, "height");
  // Width and height go before the view box and are used only together. Otherwise a box of "0 0 24
  // 32" gives 24 by 32, and one without exactly four numbers gives no size.
  if (!width.empty() && !height.empty()) return {width[0], height[0]};
  const auto box = SvgRootNumbers(svg, "viewBox");
  return box.size() == 4 ? Vec2(box[2], box[3]) : Vec2(0);
}

Margin SvgSlice(std::string_view svg) {
  const auto rim = SvgRootNumbers(svg, "data-slice");
  // The numbers 1 2 3 4 become the pairs (1, 4) and (3, 2). With any other count the first number
  // serves for all sides.
  if (rim.size() == 4) return {{rim[0], rim[3]}, {rim[2], rim[1]}};
  return rim.empty() ? Margin{} : Margin{Vec2(rim[0]), Vec2(rim[0])};
}

}  // namespace

const Sprite::Source& Sprite::Source::Loaded() {
  if (loaded) return *this;
  // Set before the read: if that throws, later calls return the entry as it is and do not try
  // again.
  loaded = true;
  svg = Resources::LoadText(folder, name);
  size = SvgNaturalSize(svg);
  slice = SvgSlice(svg);
  return *this;
}

Sprite Sprite::FromData(const Data& data) {
  if (!data) return {};
  const std::string_view path = data.Text();
  // The last slash divides the path, so "Menu/Icons/Coin" is the sprite "Coin" in the atlas
  // "Menu/Icons".
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos) data.Fail("a sprite is written as Atlas/Name");
  // An unknown atlas gives an empty handle, whose lookup gives no sprite, so the check below
  // covers both mistakes.
  const Sprite sprite = SpriteAtlas::Find(path.substr(0, slash)).GetSprite(path.substr(slash + 1));
  if (!sprite) data.Fail("there is no sprite '" + data.Text() + "'");
  return sprite;
}

std::string_view Sprite::Name() const { return source ? source->name : std::string_view(); }

Vec2 Sprite::Size() const { return source ? source->Loaded().size : Vec2(0); }

Margin Sprite::Slice() const { return source ? source->Loaded().slice : Margin{}; }

std::string_view Sprite::Svg() const { return source ? source->Loaded().svg : std::string_view(); }

SpriteAtlas SpriteAtlas::Find(std::string_view name) {
  auto& atlases = GetSystem<AtlasLibrary>().atlases;
  auto found = atlases.find(name);
  if (found == atlases.end()) {
    const std::string folder = "sprites/" + std::string(name);
    const auto names = Resources::Names(folder);
    // A folder without names is not remembered, and is looked up again the next time.
    if (names.empty()) return {};
    found = atlases.try_emplace(std::string(name)).first;
    for (const auto& sprite : names) found->second.sprites[sprite] = {folder, sprite};
  }
  SpriteAtlas atlas;
  atlas.source = &found->second;
  return atlas;
}

SpriteAtlas SpriteAtlas::FromData(const Data& data) {
  if (!data) return {};
  const SpriteAtlas atlas = Find(data.Text());
  if (!atlas) data.Fail("there is no sprite atlas '" + data.Text() + "'");
  return atlas;
}

Sprite SpriteAtlas::GetSprite(std::string_view name) const {
  if (!source) return {};
  // The transparent comparison of the map finds a `string_view` without building a string.
  const auto found = source->sprites.find(name);
  return found == source->sprites.end() ? Sprite() : Sprite(found->second);
}

}  // namespace Engine
