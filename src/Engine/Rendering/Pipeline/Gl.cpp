/*
 * Wraps the OpenGL calls for compiling programs, setting uniforms, filling indexed vertex buffers
 * and drawing into off-screen targets. A Program is built from two shader texts, a TriangleBuffer
 * keeps its vertex layout in a vertex array, and a Target pairs a framebuffer with its
 * renderbuffers. Much of this works on OpenGL's current bindings, so a program must be in use
 * before Set, and a Target bound before anything is drawn into it.
 */
#include "Engine/Rendering/Pipeline/Gl.h"

#include <fmt/format.h>

#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <numeric>
#include <stdexcept>
#include <string>

#include "Engine/Core/Errors.h"
#include "Engine/Data/Resources.h"

namespace Engine::Gl {

namespace {

using ShaderLog = std::array<char, 1024>;

void AttachShader(GLuint program, GLenum stage, std::string_view name) {
  // The line directive restarts the count after the common text, so that line numbers in the
  // compiler's messages match the named file.
  const std::string source =
      fmt::format("{}\n#line 1\n{}", Resources::LoadText("shaders", "Common"),
                  Resources::LoadText("shaders", name));
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  // Holds up to 1023 characters of the message and a closing zero; a longer one is cut.
  ShaderLog log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  // An attached shader is only marked for deletion, so the program can still link it. Doing this
  // before the throw covers the failing case as well.
  glDeleteShader(shader);
  if (!compiled) throw DataError(fmt::format("{}.glsl: {}", name, log.data()));
}

}  // namespace

Program::Program(std::string_view vertexShader, std::string_view fragmentShader)
    : name(glCreateProgram()) {
  AttachShader(name, GL_VERTEX_SHADER, vertexShader);
  AttachShader(name, GL_FRAGMENT_SHADER, fragmentShader);
  glLinkProgram(name);
  GLint linked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (linked) return;
  ShaderLog log{};
  glGetProgramInfoLog(name, log.size(), nullptr, log.data());
  throw DataError(
      fmt::format("{}.glsl with {}.glsl: {}", vertexShader, fragmentShader, log.data()));
}

void Set(GLint uniform, float value) { glUniform1f(uniform, value); }
void Set(GLint uniform, Vec2 value) { glUniform2fv(uniform, 1, glm::value_ptr(value)); }
void Set(GLint uniform, Vec3 value) { glUniform3fv(uniform, 1, glm::value_ptr(value)); }
void Set(GLint uniform, Vec4 value) { glUniform4fv(uniform, 1, glm::value_ptr(value)); }

// GLM and OpenGL both store matrices by column, so no transposing is asked for.
void Set(GLint uniform, const glm::mat3& value) {
  glUniformMatrix3fv(uniform, 1, GL_FALSE, glm::value_ptr(value));
}

void Set(GLint uniform, const Mat4& value) {
  glUniformMatrix4fv(uniform, 1, GL_FALSE, glm::value_ptr(value));
}

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

TriangleBuffer::TriangleBuffer(std::initializer_list<int> layout) {
  // The vertex array remembers the index buffer bound while it is current, and for each attribute
  // the vertex buffer bound when its pointer is set. So all three are bound before the loop, and
  // Draw needs only the array.
  glBindVertexArray(array);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  const auto stride =
      static_cast<GLsizei>(std::reduce(layout.begin(), layout.end()) * sizeof(float));
  GLuint location = 0;
  // For a layout of 3, 3, 2, 4 the stride is 48 bytes and the attributes start at 0, 12, 24 and
  // 32.
  std::uintptr_t offset = 0;
  for (const int floats : layout) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));  // NOLINT(*-int-to-ptr)
    offset += floats * sizeof(float);
  }
}

void TriangleBuffer::Fill(std::span<const std::byte> vertices,
                          std::span<const std::uint32_t> indices, GLenum usage) {
  // The index buffer belongs to the vertex array's state, so binding the array directs the index
  // upload to the right buffer. The vertex buffer binding does not, and is set separately.
  glBindVertexArray(array);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()),
               indices.data(), usage);
  indexCount = static_cast<GLsizei>(indices.size());
}

void TriangleBuffer::Draw() const {
  glBindVertexArray(array);
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
}

// Zero samples gives ordinary single-sampled storage. The framebuffer stays bound afterwards, and
// one that OpenGL finds incomplete raises an error. Without depth, the depth renderbuffer has a
// name but no storage.
Target::Target(glm::ivec2 size, int samples, bool withDepth) : size(size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  if (withDepth) attach(depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(fmt::format("Cannot draw at {} x {}", size.x, size.y));
  }
}

void Target::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

void Target::CopyTo(GLuint destination, glm::ivec2 at) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  // A blit obeys the scissor, which would otherwise leave part of the destination unchanged.
  glDisable(GL_SCISSOR_TEST);
  // When the source is multisampled this also resolves it, for which OpenGL ES demands equal
  // rectangles; an offset therefore suits only a single-sampled source.
  glBlitFramebuffer(0, 0, size.x, size.y, at.x, at.y, at.x + size.x, at.y + size.y,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, destination);
}

}  // namespace Engine::Gl
