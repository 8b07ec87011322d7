#pragma once

#include <string_view>

#include "Engine/Canvas/Rect.h"
#include "Engine/Core/Math.h"

namespace Engine {

class Data;

/// An SVG picture, drawn into pixels only when and as large as it is shown. A handle: cheap to
/// copy, and good for as long as the world. In a file it is "Atlas/Name".
class Sprite {
 public:
  struct Source;

  /// No sprite: it tests false, and has no name and no size.
  Sprite() = default;
  static Sprite FromData(const Data& data);

  explicit operator bool() const { return source != nullptr; }
  bool operator==(const Sprite&) const = default;

  std::string_view Name() const;
  /// The width and height that its file gives, in canvas units.
  Vec2 Size() const;
  /// The rim that keeps its shape when the sprite is stretched: "data-slice" in its file.
  Margin Slice() const;
  std::string_view Svg() const;

 private:
  friend class SpriteAtlas;

  explicit Sprite(Source& source) : source(&source) {}

  Source* source = nullptr;
};

/// The sprites of one folder under "sprites". A handle like `Sprite`; in a file, the folder's name.
class SpriteAtlas {
 public:
  struct Source;

  /// No atlas: it tests false, and has no sprites.
  SpriteAtlas() = default;
  /// No atlas when there is no such folder.
  static SpriteAtlas Find(std::string_view name);
  static SpriteAtlas FromData(const Data& data);

  explicit operator bool() const { return source != nullptr; }

  /// No sprite for an unknown name. Cheap enough for every frame.
  Sprite GetSprite(std::string_view name) const;

 private:
  Source* source = nullptr;
};

}  // namespace Engine
