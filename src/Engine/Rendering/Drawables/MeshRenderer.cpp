/*
 * Puts models and meshes built at run time into the frame's list. OnLink loads the model and finds
 * the filter or the bones, which bounds and drawing then rely on. A model's sections go in as lit
 * items, under one placement for a MeshRenderer and under each section's bone for a
 * SkinnedMeshRenderer. A filter's mesh is copied into an unlit stroke instead.
 */
#include "Engine/Rendering/Drawables/MeshRenderer.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>

#include "Engine/Rendering/DrawList.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

void ModelRenderer::Describe(MemberTable& members) {
  Drawable::Describe(members);
  members.Field("model", source);
  members.Field("palette", palette);
  members.Field("castShadows", CastShadows);
}

void ModelRenderer::OnLink() {
  if (source) model = Model::Load(source, palette);
}

void ModelRenderer::DrawSection(DrawList& list, const Model::Section& section,
                                const Mat4& placement) const {
  // Only the tint's alpha decides this. At 0.5 the solid part joins the translucent items and
  // casts no shadow; lowering Properties.Alpha alone changes neither.
  const bool faded = Tint.a < 1;
  (faded ? list.Translucents : list.Solids)
      .push_back({&section.Solid, placement, Tint, Properties});
  // Items point at the section's meshes, so the model must live until the list is drawn.
  list.Translucents.push_back({&section.Translucent, placement, Tint, Properties});
  if (CastShadows && !faded) list.Shadows.push_back({&section.Shadow, placement});
}

Bounds MeshRenderer::WorldBounds() const {
  const Mesh* mesh = FilterMesh();
  Bounds local = mesh ? mesh->LocalBounds() : Bounds{};
  if (const Model* shown = GetModel()) {
    // Without a filter mesh the model's box stands alone, so that the empty default box does not
    // stretch it.
    local = mesh ? United(local, shown->LocalBounds) : shown->LocalBounds;
  }
  return Transformed(local, GetTransform().LocalToWorld());
}

void MeshRenderer::Draw(DrawList& list) const {
  const Mat4 placement = GetTransform().LocalToWorld();
  if (const Model* shown = GetModel()) {
    for (const auto& section : shown->Sections) DrawSection(list, *section, placement);
  }
  const Mesh* mesh = FilterMesh();
  if (!mesh) return;
  const Color tint = Tint * Color(1, 1, 1, Properties.Alpha);
  // Column 3 of the placement is the object's position, by which the whole mesh is sorted.
  list.BeginStroke(Material, placement[3]);
  for (const Vertex& vertex : mesh->Shape().Vertices) {
    // Strokes carry no matrix, so vertices are put into world space here. The mesh's indices still
    // fit, as a stroke counts from its own first vertex.
    list.AddVertex({placement * Vec4(vertex.Position, 1), vertex.Uv, vertex.Tint * tint});
  }
  for (const std::uint32_t index : mesh->Shape().Indices) list.AddIndex(index);
}

void MeshRenderer::Describe(MemberTable& members) {
  ModelRenderer::Describe(members);
  Material.Describe(members);
  members.Field("static", isStatic);
}

void MeshRenderer::OnLink() {
  ModelRenderer::OnLink();
  filter = Object().GetComponent<MeshFilter>();
}

const Mesh* MeshRenderer::FilterMesh() const { return filter ? filter->SharedMesh.get() : nullptr; }

Bounds SkinnedMeshRenderer::WorldBounds() const {
  // Reach is a half size: 2.5 gives a cube 5 metres across.
  if (!UpdateWhenOffscreen) return {GetTransform().Position(), Vec3(reach)};
  Bounds bounds{GetTransform().Position()};
  for (std::size_t i = 0; i < bones.size(); ++i) {
    if (!bones[i]) continue;
    const Bounds& part = GetModel()->Sections[i]->Solid.LocalBounds();
    bounds = United(bounds, Transformed(part, bones[i]->LocalToWorld()));
  }
  return bounds;
}

float SkinnedMeshRenderer::Top() const {
  // Stays at minus infinity when there is no bone or vertex to measure. Every vertex is
  // transformed on each call, so the cost grows with the model.
  float top = -std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < bones.size(); ++i) {
    if (!bones[i]) continue;
    const Mat4 placement = bones[i]->LocalToWorld();
    const Model::Section& section = *GetModel()->Sections[i];
    for (const Mesh* mesh : {&section.Solid, &section.Translucent}) {
      for (const Vertex& vertex : mesh->Shape().Vertices) {
        top = std::max(top, (placement * Vec4(vertex.Position, 1)).y);
      }
    }
  }
  return top;
}

void SkinnedMeshRenderer::Draw(DrawList& list) const {
  // Without a model there are no bones, so GetModel is not dereferenced when null. Bone i belongs
  // to section i.
  for (std::size_t i = 0; i < bones.size(); ++i) {
    if (bones[i]) DrawSection(list, *GetModel()->Sections[i], bones[i]->LocalToWorld());
  }
}

void SkinnedMeshRenderer::Describe(MemberTable& members) {
  ModelRenderer::Describe(members);
  members.Field("rig", rig);
  members.Field("reach", reach);
  members.Field("updateWhenOffscreen", UpdateWhenOffscreen);
}

void SkinnedMeshRenderer::OnLink() {
  ModelRenderer::OnLink();
  if (!GetModel()) return;
  SceneObject& root = rig ? *rig : Object();
  for (const auto& section : GetModel()->Sections) {
    const std::string& name = section->Bone;
    // A section with no bone name, or with the root's own, follows the root itself. Any other name
    // must be found from the root, or linking throws.
    const SceneObject* bone = name.empty() || name == root.Name() ? &root : root.Find(name);
    if (!bone) ThrowMissing("bone", name);
    bones.emplace_back(bone->GetTransform());
  }
}

}  // namespace Engine
