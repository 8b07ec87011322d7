#pragma once

#include <span>
#include <vector>

#include "Engine/Canvas/Rect.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

struct CanvasVertex {
  Vec2 Position{0};  ///< In the graphic's own space.
  Vec2 Uv{0};
  Engine::Color Color{1};
};

/// A place on one of the textures that hold the sprites and glyphs in use.
struct Picture {
  int Page = -1;  ///< Negative for plain white.
  Rect Uv;
};

/// Four vertices and a page for each quad.
struct CanvasMesh {
  std::vector<CanvasVertex> Vertices;
  std::vector<int> Pages;

  void AddQuad(const Rect& rect, const Picture& picture, Color color);
};

/// Something that is drawn in its object's rectangle.
class Graphic : public Component {
 public:
  Engine::Color Color{1};
  /// Whether it stops touches from reaching what lies behind it, also when it is transparent.
  /// Buttons and other pointer handlers need no such graphic.
  bool BlocksPointer = false;

  /// Has the mesh built anew. A change of colour, size or content is noticed without this.
  void SetVerticesDirty() { dirty = true; }

  /// The mesh for this rectangle and density, with the mesh effects applied; kept between frames.
  const CanvasMesh& Mesh(const Rect& area, float pixelsPerUnit);

  void Describe(MemberTable& members) override;

 protected:
  virtual void BuildMesh(CanvasMesh& mesh, const Rect& area, float pixelsPerUnit) = 0;
  /// Whether one of the subclass's plain fields has changed since `BuildMesh`.
  virtual bool IsStale() const = 0;

 private:
  struct Inputs {
    Rect area;
    Engine::Color color{0};
    float pixelsPerUnit = 0;
    int pictureGeneration = 0;

    bool operator==(const Inputs&) const = default;
  };

  CanvasMesh cached;
  Inputs builtFrom;
  bool dirty = true;
};

/// Rewrites the vertices of the graphic on its object, each time that its mesh is built.
class MeshEffect : public Component {
 public:
  /// Called only while the effect is enabled.
  virtual void ModifyMesh(std::span<CanvasVertex> vertices, const Rect& area) = 0;

 protected:
  /// To be called when the effect's settings have changed.
  void SetVerticesDirty();

  void OnEnable() override { SetVerticesDirty(); }
  void OnDisable() override { SetVerticesDirty(); }
};

}  // namespace Engine
