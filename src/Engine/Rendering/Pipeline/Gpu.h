#pragma once

#include <cstdint>
#include <unordered_map>

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Pipeline/FrameStatistics.h"
#include "Engine/Rendering/Pipeline/Gl.h"
#include "Engine/Rendering/Texture.h"

namespace Engine {

class Mesh;

/// The copies of meshes and textures on the graphics device. Each is made when it is first needed,
/// follows its original, and is dropped when that has gone.
class Gpu {
 public:
  Gpu();

  void BeginFrame();
  void Draw(const Mesh& mesh);
  /// Null binds plain white. Colours on the device are multiplied by their alpha.
  void Bind(Texture* texture);

  FrameStatistics Statistics;

 private:
  struct MeshCopy {
    Lifeline original;
    std::uint64_t revision = 0;
    Gl::TriangleBuffer buffer{3, 3, 2, 4};
  };

  struct TextureCopy {
    Lifeline original;
    Gl::TextureHandle handle;
  };

  std::unordered_map<const Mesh*, MeshCopy> meshes;
  std::unordered_map<const Texture*, TextureCopy> textures;
  Texture white{1, 1};
};

}  // namespace Engine
