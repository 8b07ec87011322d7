#pragma once

#include <string_view>

#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Lighting.h"
#include "Engine/Rendering/Pipeline/Gl.h"

namespace Engine {

class Gpu;

/// What every mesh of a frame is drawn with.
struct View {
  Mat4 ToClip;
  Lighting Light;
  Vec4 ShadePlacement;
};

/// A program for meshes. All take the same uniforms, of which each uses some.
class MeshProgram {
 public:
  MeshProgram(std::string_view vertexShader, std::string_view fragmentShader)
      : program(vertexShader, fragmentShader) {}

  void Begin(const View& view) const;
  void Draw(Gpu& device, const DrawList::Item& item) const;

 private:
  Gl::Program program;
  GLint toWorld = program.Find("toWorld");
  GLint normalToWorld = program.Find("normalToWorld");
  GLint tint = program.Find("tint");
  GLint alpha = program.Find("alpha");
  GLint ditherColor = program.Find("ditherColor");
};

}  // namespace Engine
