#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Data/Data.h"

namespace Engine {

/// Pixels in memory: red, green, blue and straight alpha, a byte each, from the top row down.
struct Bitmap {
  Bitmap() = default;
  /// Transparent all over.
  Bitmap(int width, int height);

  /// Reads an SVG or PNG file; throws a `DataError` that names it.
  static Bitmap Load(const std::filesystem::path& file);
  /// Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

  Color At(int x, int y) const;

  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Bytes;
};

/// A picture to draw with, filtered linearly and clamped at its edges; (0, 0) is its top left and
/// (1, 1) its bottom right. What is written to it waits until it is next drawn, and from then on
/// lives on the graphics device alone.
class Texture final : public Tracked {
 public:
  struct Patch {
    int X = 0;
    int Y = 0;
    Bitmap Pixels;
  };

  /// Transparent until written to.
  Texture(int width, int height) : width(width), height(height) {}
  explicit Texture(Bitmap pixels);

  int Width() const { return width; }
  int Height() const { return height; }

  /// Replaces the rectangle whose top left is given. Throws when it does not fit.
  void Write(int x, int y, Bitmap pixels);

  /// For the pipeline: what has been written since the last call.
  std::vector<Patch> TakePatches() { return std::exchange(patches, {}); }

 private:
  int width;
  int height;
  std::vector<Patch> patches;
};

/// A field that names a picture under "textures". The file is decoded when it is first drawn.
class TextureAsset {
 public:
  static TextureAsset FromData(const Data& name);

  explicit operator bool() const { return source != nullptr; }
  bool operator==(const TextureAsset&) const = default;

  /// Null for no picture, and for one that could not be decoded, which is logged once.
  Texture* Get() const;

 private:
  struct Source;
  struct Library;

  std::shared_ptr<Source> source;
};

}  // namespace Engine
