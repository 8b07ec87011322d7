/*
 * Turns sprites and glyphs into pictures on texture pages. A lookup rounds the size to a step,
 * searches by source and size, and on a miss draws the picture, frames it and packs it. Small
 * pictures share pages in rows called shelves, while large ones get a page of their own. Entries
 * refer to pages by index, so pages, shelves and entries are only ever dropped together.
 */
#include "Engine/Canvas/Internal/PictureCache.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Engine/Canvas/Internal/Font.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

namespace Engine {
namespace {

constexpr int PageSide = 1024;
constexpr float LargestSprite = 2040;
constexpr float LargestEm = 400;

/// The size to draw something at that is shown this many pixels large. Small things get two pixels
/// for each on the screen, which keeps them sharp wherever they fall. Sizes go in steps of a
/// quarter octave, so that what grows smoothly is not drawn anew in every frame.
int RasterSize(float shown, float small, float largest) {
  // With a small limit of 200, 80 pixels shown ask for 160, 150 ask for 200, and 300 stay 300.
  const float wanted = std::max(shown, std::min(shown * 2, small));
  // Written as a negation so that NaN also ends here, before the logarithm.
  if (!(wanted > 4)) return 4;
  // The 0.2 lets a size just above a step use that step: 130 is drawn at 128, while 160 goes up to
  // 181.
  const float stepped = std::exp2(std::ceil(std::log2(wanted) * 4 - 0.2F) / 4);
  return RoundToInt(std::min(stepped, largest));
}

std::optional<Bitmap> RasteriseSvg(const Sprite& sprite, int longerSide) {
  const Vec2 size = sprite.Size();
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  SDL_RWops* file = SDL_RWFromConstMem(sprite.Svg().data(), static_cast<int>(sprite.Svg().size()));
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      IMG_LoadSizedSVG_RW(file, longerSide, longerSide), SDL_FreeSurface);
  // The loader leaves the stream open, so it is closed here whether or not loading worked.
  SDL_RWclose(file);
  if (!surface || surface->w == 0 || surface->h == 0) return std::nullopt;

  // The loader rounds sizes up, which can leave a nearly empty last row or column.
  const Vec2 covered = size * static_cast<float>(longerSide) / std::max(size.x, size.y);
  // A 100 by 33 sprite at 256 covers 84.48 rows, so 84 are kept. The clamp keeps the copy below
  // within the surface.
  Bitmap pixels(std::clamp(RoundToInt(covered.x), 1, surface->w),
                std::clamp(RoundToInt(covered.y), 1, surface->h));
  const std::size_t rowBytes = static_cast<std::size_t>(pixels.Width) * 4;
  for (int y = 0; y < pixels.Height; ++y) {
    // Copied row by row because the surface's pitch may be longer than a row of pixels.
    std::memcpy(&pixels.Bytes[y * rowBytes],
                static_cast<const char*>(surface->pixels) + y * surface->pitch, rowBytes);
  }
  return pixels;
}

/// Repeats the outermost pixels, so that filtering never reaches into a neighbour on the page.
Bitmap WithRepeatedEdge(const Bitmap& pixels) {
  Bitmap framed(pixels.Width + 2, pixels.Height + 2);
  const std::size_t rowBytes = static_cast<std::size_t>(pixels.Width) * 4;
  for (int y = 0; y < framed.Height; ++y) {
    // Rows 0 and 1 of the frame both come from the first source row, and the last two from the
    // last. The bitmap must have at least one pixel.
    const auto* from = &pixels.Bytes[std::clamp(y - 1, 0, pixels.Height - 1) * rowBytes];
    auto* to = &framed.Bytes[y * (rowBytes + 8)];
    std::memcpy(to, from, 4);
    std::memcpy(to + 4, from, rowBytes);
    std::memcpy(to + 4 + rowBytes, from + rowBytes - 4, 4);
  }
  return framed;
}

}  // namespace

std::optional<Picture> PictureCache::Find(const Sprite& sprite, float scale) {
  const int side =
      RasterSize(std::max(sprite.Size().x, sprite.Size().y) * scale, 200, LargestSprite);
  // The key is the address of the SVG text, so that text must stay in place while the entry lives.
  // A new entry starts as nothing, so a failure is logged once for each size and not tried again
  // until a trim.
  const auto [entry, isNew] = sprites.try_emplace({sprite.Svg().data(), side});
  if (!isNew) return entry->second;

  if (const auto pixels = RasteriseSvg(sprite, side)) {
    entry->second = Pack(*pixels);
  } else {
    Log::Error(fmt::format("{}.svg: not an SVG picture with a width and a height", sprite.Name()));
  }
  return entry->second;
}

const PictureCache::Glyph& PictureCache::Find(Font& font, char32_t code, float emPixels,
                                              float outline) {
  const int em = RasterSize(emPixels, 96, LargestEm);
  // A wanted outline is at least one pixel wide, however small the glyph: 0.02 ems at 108 pixels
  // is 2.16, so 2.
  const int stroke =
      outline > 0 ? std::clamp(RoundToInt(outline * static_cast<float>(em)), 1, em) : 0;
  const auto [entry, isNew] = glyphs.try_emplace({&font, code, em, stroke});
  if (!isNew) return entry->second;

  const Font::Glyph drawn = font.Draw(code, em, stroke);
  // A blank keeps its default entry, takes no room on a page and is not drawn again.
  if (drawn.Pixels.Bytes.empty()) return entry->second;
  const Vec2 size(drawn.Pixels.Width, drawn.Pixels.Height);
  const float toEms = 1 / static_cast<float>(em);
  return entry->second = {Pack(drawn.Pixels), Rect::Around(drawn.Center * toEms, size * toEms)};
}

void PictureCache::Trim() {
  const Vec2 screen = Application::Get().ScreenSize;
  // Three and a half standard pages, or six screens if that is more: at 1920 by 1080 the limit is
  // about 12.4 million pixels.
  const float budget = std::max(3.5F * PageSide * PageSide, 6 * screen.x * screen.y);
  if (static_cast<float>(pixelsHeld) <= budget) return;
  sprites.clear();
  glyphs.clear();
  pages.clear();
  shelves.clear();
  pixelsHeld = 0;
  ++generation;
}

Picture PictureCache::Pack(const Bitmap& pixels) {
  Bitmap framed = WithRepeatedEdge(pixels);
  Shelf place;
  if (std::max(framed.Width, framed.Height) > PageSide / 2) {
    place.page = AddPage(framed.Width, framed.Height);
  } else {
    Shelf& shelf = ShelfFor(framed.Width, framed.Height);
    // Copied before the shelf is filled further, since the copy holds where this picture starts.
    place = shelf;
    shelf.filled += framed.Width;
  }

  Texture& page = *pages[place.page];
  page.Write(place.filled, place.top, std::move(framed));
  const Vec2 pageSize(page.Width(), page.Height());
  // Skips the repeated edge. Page rows count downward, so the bottom left corner has the larger y:
  // a 30 by 20 picture at the page's corner spans (1, 21) to (31, 1), divided by the page size.
  const Vec2 topLeft(place.filled + 1, place.top + 1);
  return {place.page,
          {(topLeft + Vec2(0, pixels.Height)) / pageSize,
           (topLeft + Vec2(pixels.Width, 0)) / pageSize}};
}

PictureCache::Shelf& PictureCache::ShelfFor(int width, int height) {
  const int shelfHeight = (height + 15) / 16 * 16;
  for (Shelf& shelf : shelves) {
    // A height of 33 rounds up to 48 and accepts shelves from 48 to 72, which limits the height
    // wasted.
    const bool suits = shelf.height >= shelfHeight && shelf.height <= shelfHeight * 3 / 2;
    if (suits && shelf.filled + width <= PageSide) return shelf;
  }
  // New shelves go below the newest one, on its page, which need not be the last page since large
  // pictures add their own. With no shelf yet, the top is set so that a page must be added.
  const int top = shelves.empty() ? PageSide : shelves.back().top + shelves.back().height;
  if (top + shelfHeight <= PageSide) {
    return shelves.emplace_back(Shelf{shelves.back().page, top, shelfHeight});
  }
  return shelves.emplace_back(AddPage(PageSide, PageSide), 0, shelfHeight);
}

int PictureCache::AddPage(int width, int height) {
  pages.push_back(std::make_unique<Texture>(width, height));
  pixelsHeld += static_cast<std::size_t>(width) * height;
  return static_cast<int>(pages.size()) - 1;
}

}  // namespace Engine
