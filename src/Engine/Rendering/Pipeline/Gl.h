#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "Engine/Core/Math.h"

/// Owners of OpenGL objects. They need the context for as long as they live.
namespace Engine::Gl {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
 public:
  Handle() { Generate(1, &name); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { Delete(1, &name); }

  operator GLuint() const { return name; }

 private:
  GLuint name = 0;
};

using TextureHandle = Handle<glGenTextures, glDeleteTextures>;

/// The two files under "shaders" with these names, each after the shared "Common", linked. A
/// mistake in them throws a `DataError`.
class Program {
 public:
  Program(std::string_view vertexShader, std::string_view fragmentShader);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(name); }

  void Use() const { glUseProgram(name); }
  /// -1, which OpenGL ignores, for a uniform that it does not have.
  GLint Find(const char* uniform) const { return glGetUniformLocation(name, uniform); }

 private:
  GLuint name;
};

/// Sets a uniform of the program in use.
void Set(GLint uniform, float value);
void Set(GLint uniform, Vec2 value);
void Set(GLint uniform, Vec3 value);
void Set(GLint uniform, Vec4 value);
void Set(GLint uniform, const glm::mat3& value);
void Set(GLint uniform, const Mat4& value);

void Switch(GLenum capability, bool on);

/// Indexed triangles, whose vertices are rows of floats.
class TriangleBuffer {
 public:
  /// How many floats each attribute has, in the order of their locations.
  explicit TriangleBuffer(std::initializer_list<int> layout);

  void Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices,
            GLenum usage);
  void Draw() const;

 private:
  Handle<glGenVertexArrays, glDeleteVertexArrays> array;
  Handle<glGenBuffers, glDeleteBuffers> vertexBuffer;
  Handle<glGenBuffers, glDeleteBuffers> indexBuffer;
  GLsizei indexCount = 0;
};

/// A picture to draw into.
class Target {
 public:
  Target(glm::ivec2 size, int samples, bool withDepth);

  void Bind() const;
  /// Copies its colours to another of its size, or to the window for 0, and leaves that one bound.
  void CopyTo(GLuint destination) const { CopyTo(destination, {0, 0}); }
  /// The same, to a larger one, with its bottom left corner at this pixel of that one.
  void CopyTo(GLuint destination, glm::ivec2 at) const;

  GLuint Name() const { return framebuffer; }

 private:
  glm::ivec2 size;
  Handle<glGenFramebuffers, glDeleteFramebuffers> framebuffer;
  Handle<glGenRenderbuffers, glDeleteRenderbuffers> color;
  Handle<glGenRenderbuffers, glDeleteRenderbuffers> depth;
};

}  // namespace Engine::Gl
