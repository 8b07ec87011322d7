#pragma once

#include <memory>
#include <vector>

#include "Engine/Data/Data.h"
#include "Engine/Rendering/Drawable.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Models/Model.h"

namespace Engine {

/// Holds a mesh built at run time, for the `MeshRenderer` beside it.
class MeshFilter final : public Component {
 public:
  std::shared_ptr<Mesh> SharedMesh;
};

/// What the drawables of a model have in common.
class ModelRenderer : public Drawable {
 public:
  bool CastShadows = true;

  /// Null when it has none.
  const Model* GetModel() const { return model.get(); }

  void Describe(MemberTable& members) override;

 protected:
  void OnLink() override;
  void DrawSection(DrawList& list, const Model::Section& section, const Mat4& placement) const;

 private:
  Data source;
  Data palette;
  std::shared_ptr<const Model> model;
};

/// Draws its model, lit; and the mesh of its object's `MeshFilter`, unlit and with its material.
class MeshRenderer final : public ModelRenderer {
 public:
  Engine::Material Material;

  Bounds WorldBounds() const override;
  void Draw(DrawList& list) const override;
  void Describe(MemberTable& members) override;

 private:
  void OnLink() override;
  const Mesh* FilterMesh() const;

  Ref<MeshFilter> filter;
};

/// Draws a model whose parts follow the objects, at or below `rig`, that their bones name.
class SkinnedMeshRenderer final : public ModelRenderer {
 public:
  /// Bounds follow every bone, as a body thrown from its place needs. Otherwise they are a fixed
  /// box around this object, which is cheaper.
  bool UpdateWhenOffscreen = false;

  Bounds WorldBounds() const override;
  /// The height of its highest drawn point, as the bones hold the model now.
  float Top() const;
  void Draw(DrawList& list) const override;
  void Describe(MemberTable& members) override;

 private:
  void OnLink() override;

  Ref<SceneObject> rig;
  /// How far from this object the animated model reaches, in metres.
  float reach = 2.5F;
  std::vector<Ref<Transform>> bones;  ///< One for each section.
};

}  // namespace Engine
