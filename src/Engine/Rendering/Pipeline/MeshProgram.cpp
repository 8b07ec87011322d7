/*
 * Feeds the mesh shaders their uniforms and draws single items. Begin puts the program in use and
 * sets what a whole view shares; it must come before that program's Draw calls, which set only
 * what differs between items.
 */
#include "Engine/Rendering/Pipeline/MeshProgram.h"

#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Pipeline/Gpu.h"
#include "Engine/Rendering/Pipeline/Scenery.h"

namespace Engine {

void MeshProgram::Begin(const View& view) const {
  program.Use();
  Gl::Set(program.Find("toClip"), view.ToClip);
  Gl::Set(program.Find("skyColor"), Vec3(view.Light.SkyColor));
  Gl::Set(program.Find("equatorColor"), Vec3(view.Light.EquatorColor));
  Gl::Set(program.Find("groundColor"), Vec3(view.Light.GroundColor));
  Gl::Set(program.Find("sunColor"), Vec3(view.Light.SunColor));
  // The light's direction points away from the sun, so it is negated.
  Gl::Set(program.Find("toSun"), -Normalized(view.Light.SunDirection));
  Gl::Set(program.Find("shadePlacement"), view.ShadePlacement);
  Gl::Set(program.Find("groundLevel"), Scenery::GroundLevel);
}

void MeshProgram::Draw(Gpu& device, const DrawList::Item& item) const {
  if (item.Shape->Shape().Indices.empty()) return;
  // A mirroring placement reverses the winding on screen, so the front face is swapped; otherwise
  // culling would remove the outer faces and show the inner ones.
  glFrontFace(Mirrors(item.Placement) ? GL_CCW : GL_CW);
  Gl::Set(toWorld, item.Placement);
  Gl::Set(normalToWorld, NormalMatrix(item.Placement));
  Gl::Set(tint, item.Tint);
  Gl::Set(alpha, item.Properties.Alpha);
  Gl::Set(ditherColor, item.Properties.DitherColor);
  device.Draw(*item.Shape);
}

}  // namespace Engine
