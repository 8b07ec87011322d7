/*
 * Resolves colours by name and merges palettes. Both ways of merging work on a copy and resolve
 * each entry at once, so the map holds plain colours and no references.
 */
#include "Engine/Rendering/Models/Palette.h"

#include <fmt/format.h>

#include "Engine/Data/Read.h"
#include "Engine/Data/Resources.h"

namespace Engine {

namespace {

Data PaletteEntries(const Data& entries) {
  return entries.IsText() ? Resources::LoadNamedBy("models", entries)["palette"] : entries;
}

}  // namespace

Palette Palette::Overridden(const Data& entries) const {
  Palette result = *this;
  const Data map = PaletteEntries(entries);
  for (const auto& [name, color] : map.Entries()) {
    // Resolving against the result lets an entry name a colour that was set earlier in the same
    // loop.
    const Color resolved = result.Resolve(color);
    result.colors[name.Text()] = resolved;
  }
  return result;
}

Palette Palette::Completed(const Data& entries) const {
  Palette result = *this;
  const Data map = PaletteEntries(entries);
  for (const auto& [name, color] : map.Entries()) {
    // A colour that is already there stays. An entry that names it takes the kept value, so
    // overriding one colour also reaches those defined through it.
    result.colors.try_emplace(name.Text(), result.Resolve(color));
  }
  return result;
}

Color Palette::Resolve(const Data& color) const {
  if (!color.IsText() || color.Text().starts_with('#')) return Read<Color>(color);
  const auto found = colors.find(color.Text());
  if (found == colors.end()) color.Fail(fmt::format("the palette has no '{}'", color.Text()));
  return found->second;
}

std::string Palette::Key() const {
  std::string key;
  // The map is sorted by name, so the order in which colours were added does not change the key.
  for (const auto& [name, color] : colors) {
    key += fmt::format(" {} {} {} {} {}", name, color.r, color.g, color.b, color.a);
  }
  return key;
}

}  // namespace Engine
