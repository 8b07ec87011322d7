/*
 * Loads and saves RGBA bitmaps, queues pixels for textures, and shares named textures between
 * assets. FromData only finds the file and records it in a library keyed by name; decoding waits
 * for the first Get. A texture holds its pixels as patches, and its constructor queues the whole
 * picture as the first one.
 */
#include "Engine/Rendering/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <cstring>
#include <map>
#include <stdexcept>
#include <string>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/System.h"
#include "Engine/Data/Resources.h"

namespace Engine {

namespace {

using SdlPicture = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::size_t BytesPerPixel = 4;

}  // namespace

// Pixels start at zero. The product begins with a std::size_t, so it is not worked out in int.
Bitmap::Bitmap(int width, int height)
    : Width(width), Height(height), Bytes(BytesPerPixel * width * height) {}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
  SdlPicture picture(IMG_Load(file.c_str()), SDL_FreeSurface);
  // The reset frees the decoded picture once the converted one exists. A failed conversion leaves
  // null and so meets the same check as a failed load.
  if (picture) picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!picture) throw DataError(fmt::format("{}: {}", file.filename().string(), SDL_GetError()));

  Bitmap bitmap(picture->w, picture->h);
  const std::size_t rowSize = BytesPerPixel * bitmap.Width;
  const auto* row = static_cast<const std::uint8_t*>(picture->pixels);
  // SDL may pad its rows, so the source advances by pitch while the bitmap stays tightly packed.
  for (std::size_t at = 0; at < bitmap.Bytes.size(); at += rowSize, row += picture->pitch) {
    std::memcpy(&bitmap.Bytes[at], row, rowSize);
  }
  return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  // SDL asks for pixels that it may change, but saving only reads them.
  auto* pixels = const_cast<std::uint8_t*>(Bytes.data());
  const SdlPicture picture(SDL_CreateRGBSurfaceWithFormatFrom(pixels, Width, Height, 32, Width * 4,
                                                              SDL_PIXELFORMAT_RGBA32),
                           SDL_FreeSurface);
  if (!picture || IMG_SavePNG(picture.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

Color Bitmap::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width || y >= Height) {
    ThrowMissing("pixel", fmt::format("{}, {}", x, y));
  }
  const std::uint8_t* pixel = &Bytes[BytesPerPixel * (y * Width + x)];
  return Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.F;
}

Texture::Texture(Bitmap pixels) : width(pixels.Width), height(pixels.Height) {
  Write(0, 0, std::move(pixels));
}

// A patch must lie wholly inside: on a width of 64, a patch 16 wide fits at x = 48 but throws at
// 49.
void Texture::Write(int x, int y, Bitmap pixels) {
  if (x < 0 || y < 0 || x + pixels.Width > width || y + pixels.Height > height) {
    throw std::out_of_range("The pixels do not fit the texture");
  }
  patches.push_back({x, y, std::move(pixels)});
}

// Shared by the assets of one name, so they get the same texture and a single attempt at loading.
struct TextureAsset::Source {
  std::filesystem::path file;
  std::unique_ptr<Texture> texture;
  bool tried = false;
};

struct TextureAsset::Library final : System {
  std::map<std::string, std::shared_ptr<Source>> sources;
};

TextureAsset TextureAsset::FromData(const Data& name) {
  TextureAsset asset;
  if (!name) return asset;
  // Inserts a null entry for a new name, which is filled only after the file is found.
  auto& known = GetSystem<Library>().sources[name.Text()];
  if (!known) {
    const auto file = Resources::Find("textures", name.Text());
    if (!file) name.Fail(fmt::format("there is no texture '{}'", name.Text()));
    known = std::make_shared<Source>(Source{.file = *file});
  }
  asset.source = known;
  return asset;
}

Texture* TextureAsset::Get() const {
  if (!source) return nullptr;
  // Marked as tried before loading, so a file that raises a DataError is logged once, and later
  // calls return null without reading it again.
  if (!std::exchange(source->tried, true)) {
    try {
      source->texture = std::make_unique<Texture>(Bitmap::Load(source->file));
    } catch (const DataError& error) {
      Log::Exception(error);
    }
  }
  return source->texture.get();
}

}  // namespace Engine
