/*
 * Opens typefaces through SDL_ttf, measures their characters in ems and draws them as white
 * bitmaps cut to their ink. A font is opened on first request and kept by name until its library
 * is destroyed. Each font holds two faces, so that drawing at changing sizes never disturbs the
 * measures.
 */
#include "Engine/Canvas/Internal/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>

#include "Engine/Core/Errors.h"
#include "Engine/Core/System.h"
#include "Engine/Data/Resources.h"

namespace Engine {
namespace {

/// Measures come back in whole pixels, so they are taken at a size where that does not matter.
constexpr int MeasuringEm = 1000;

struct FontLibrary final : System {
  FontLibrary() { TTF_Init(); }
  ~FontLibrary() override {
    // The faces must be closed while SDL_ttf still runs, and members would be destroyed only after
    // this body.
    fonts.clear();
    TTF_Quit();
  }

  std::map<std::string, Font, std::less<>> fonts;
};

using FontFace = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FontFace OpenFontFace(std::string_view name) {
  const auto file = Resources::Find("fonts", name);
  if (!file) ThrowMissing("font", name);
  FontFace face(TTF_OpenFont(file->c_str(), MeasuringEm), TTF_CloseFont);
  if (!face) throw DataError(file->filename().string() + ": " + TTF_GetError());
  // Hinting would bend the outlines to the pixel grid, and the shapes would no longer scale evenly
  // with the size.
  TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
  return face;
}

struct GlyphMetrics {
  GlyphMetrics(TTF_Font* face, char32_t code) {
    TTF_GlyphMetrics32(face, code, &left, nullptr, nullptr, &top, &advance);
  }

  int left = 0;
  int top = 0;
  int advance = 0;
};

/// The centre is left in the surface's own pixels, y down.
Font::Glyph CutToInk(const SDL_Surface& surface) {
  const auto alphaAt = [&](int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
  };
  // The bounds start inside out, so the first inked pixel sets both. The maximum is exclusive, and
  // still 0 if no ink was found.
  glm::ivec2 min(surface.w, surface.h);
  glm::ivec2 max(0);
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      min = glm::min(min, {x, y});
      max = glm::max(max, {x + 1, y + 1});
    }
  }
  if (max.x == 0) return {};

  // A clear pixel all round lets the edges fade out wherever they fall between screen pixels.
  Bitmap ink(max.x - min.x + 2, max.y - min.y + 2);
  // Clear pixels are white too, so filtering at an edge does not blend in a dark fringe.
  for (std::size_t i = 0; i < ink.Bytes.size(); ++i) ink.Bytes[i] = i % 4 == 3 ? 0 : 255;
  for (int y = min.y; y < max.y; ++y) {
    for (int x = min.x; x < max.x; ++x) {
      ink.Bytes[((y - min.y + 1) * ink.Width + x - min.x + 1) * 4 + 3] = alphaAt(x, y);
    }
  }
  // Ink in columns 3 to 6 gives bounds 3 and 7 and a centre of 5. The clear border is even, so it
  // does not shift this.
  return {std::move(ink), Vec2(min + max) / 2.F};
}

Font::Glyph RenderInk(TTF_Font* face, char32_t code, int outline) {
  if (TTF_GetFontOutline(face) != outline) TTF_SetFontOutline(face, outline);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Blended(face, code, {255, 255, 255, 255}), SDL_FreeSurface);
  return surface ? CutToInk(*surface) : Font::Glyph{};
}

}  // namespace

struct Font::Faces {
  FontFace measuring;
  FontFace drawing;
  int drawingEm = MeasuringEm;
};

Font& Font::Get(std::string_view name) {
  auto& fonts = GetSystem<FontLibrary>().fonts;
  const auto found = fonts.find(name);
  // The font is built inside its map node, where its address stays fixed. If opening throws,
  // nothing is stored and the next request tries again.
  return (found != fonts.end() ? found : fonts.try_emplace(std::string(name), name).first)->second;
}

Font::Font(std::string_view name)
    : faces(std::make_unique<Faces>(OpenFontFace(name), OpenFontFace(name))) {}

// Defined here because the pointer can only delete `Faces` where that type is complete.
Font::~Font() = default;

float Font::Advance(char32_t code) const {
  return static_cast<float>(GlyphMetrics(faces->measuring.get(), code).advance) / MeasuringEm;
}

float Font::Kerning(char32_t left, char32_t right) const {
  const int kerning = TTF_GetFontKerningSizeGlyphs32(faces->measuring.get(), left, right);
  return static_cast<float>(kerning) / MeasuringEm;
}

float Font::CapitalHeight() const {
  return static_cast<float>(GlyphMetrics(faces->measuring.get(), U'H').top) / MeasuringEm;
}

Font::Glyph Font::Draw(char32_t code, int emPixels, int outline) {
  TTF_Font* face = faces->drawing.get();
  if (faces->drawingEm != emPixels) TTF_SetFontSize(face, emPixels);
  faces->drawingEm = emPixels;

  // This also takes off an outline left by an earlier call, so the metrics below are those of the
  // plain glyph.
  Glyph glyph = RenderInk(face, code, 0);
  const GlyphMetrics metrics(face, code);
  // The pen's place in the surface: a glyph reaching 3 pixels left of the pen puts it at x 3, and
  // the baseline lies one ascent down, or lower for a taller glyph.
  const Vec2 pen(std::max(-metrics.left, 0), std::max(TTF_FontAscent(face), metrics.top));
  glyph.Center = (glyph.Center - pen) * Vec2(1, -1);
  // An outline is as wide on every side, so it shares the glyph's centre.
  if (outline > 0) glyph.Pixels = RenderInk(face, code, outline).Pixels;
  return glyph;
}

}  // namespace Engine
