/*
 * Describes the look that drawables share, and keeps each one registered with the renderer from
 * enabling to disabling. Each property setter accepts one exact name and throws on another before
 * it changes anything.
 */
#include "Engine/Rendering/Drawable.h"

#include "Engine/Core/Errors.h"
#include "Engine/Data/Read.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

// Owners pass in their own table, so these fields sit beside theirs.
void Material::Describe(MemberTable& members) {
  members.Field("texture", MainTexture);
  members.Field("blend", Blending);
  members.Field("onTop", OnTop);
  members.Field("order", Order);
}

void PropertyBlock::SetFloat(std::string_view name, float value) {
  if (name != "_Alpha") ThrowMissing("number property", name);
  Alpha = value;
}

void PropertyBlock::SetColor(std::string_view name, Color value) {
  if (name != "_DitherColor") ThrowMissing("colour property", name);
  DitherColor = value;
}

void Drawable::Describe(MemberTable& members) { members.Field("color", Tint); }

void Drawable::OnEnable() { Renderer::Get().Add(*this); }

void Drawable::OnDisable() { Renderer::Get().Remove(*this); }

}  // namespace Engine
