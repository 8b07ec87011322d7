/*
 * Keeps device copies of meshes and textures in maps keyed by the address of the original. An
 * address can be reused, so each copy also holds a lifeline that tells whether its original still
 * exists. Draw uploads a mesh again when its revision changes, while Bind uploads just the patches
 * a texture has gathered.
 */
#include "Engine/Rendering/Pipeline/Gpu.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "Engine/Rendering/Mesh.h"

namespace Engine {

namespace {

// Must match the 3, 3, 2, 4 floats of the mesh buffer's layout, since vertices are uploaded as raw
// bytes.
static_assert(sizeof(Vertex) == 12 * sizeof(float));

/// Filtering straight colours would pull the black of empty pixels into the edges of a picture.
void Premultiply(Bitmap& bitmap) {
  for (std::size_t i = 0; i < bitmap.Bytes.size(); i += 4) {
    const int alpha = bitmap.Bytes[i + 3];
    for (std::uint8_t& channel : std::span(&bitmap.Bytes[i], 3)) {
      // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 25727 / 255, which is
      // 100. Full alpha leaves a channel unchanged.
      channel = static_cast<std::uint8_t>((channel * alpha + 127) / 255);
    }
  }
}

void AllocateBoundTexture(int width, int height) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // Cleared in strips: asking the system for megabytes of fresh memory takes far longer.
  const Bitmap strip(width, 16);
  // A height of 40 is cleared in strips of 16, 16 and 8 rows.
  for (int y = 0; y < height; y += strip.Height) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, std::min(strip.Height, height - y), GL_RGBA,
                    GL_UNSIGNED_BYTE, strip.Bytes.data());
  }
  // The default filter expects mipmaps, and without them the texture would count as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

Gpu::Gpu() {
  Bitmap pixel(1, 1);
  std::ranges::fill(pixel.Bytes, 255);
  white.Write(0, 0, pixel);
}

void Gpu::BeginFrame() {
  // Dropping an entry also deletes its OpenGL objects, so the context must be current here.
  const auto isOrphan = [](const auto& entry) { return entry.second.original.Cut(); };
  std::erase_if(meshes, isOrphan);
  std::erase_if(textures, isOrphan);
  Statistics = {};
}

void Gpu::Draw(const Mesh& mesh) {
  const Geometry& shape = mesh.Shape();
  MeshCopy& copy = meshes[&mesh];
  // A new mesh may have taken the address of a dead one.
  if (!copy.original.Alive() || copy.revision != mesh.Revision()) {
    copy.buffer.Fill(std::as_bytes(std::span(shape.Vertices)), shape.Indices, GL_STATIC_DRAW);
    copy.original = mesh.Life();
    copy.revision = mesh.Revision();
  }
  copy.buffer.Draw();
  Statistics.Count(shape.Indices.size());
}

void Gpu::Bind(Texture* texture) {
  if (!texture) texture = &white;
  TextureCopy& copy = textures[texture];
  glBindTexture(GL_TEXTURE_2D, copy.handle);
  // Storage is made anew for a first use and for a new texture at a dead one's address, whose size
  // may differ.
  if (!copy.original.Alive()) {
    AllocateBoundTexture(texture->Width(), texture->Height());
    copy.original = texture->Life();
  }
  for (auto& [x, y, pixels] : texture->TakePatches()) {
    Premultiply(pixels);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.Width, pixels.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.Bytes.data());
  }
}

}  // namespace Engine
