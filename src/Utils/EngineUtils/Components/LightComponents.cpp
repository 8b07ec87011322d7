/*
 * Two components push their state outward in every frame: one copies its colours into the
 * renderer's lighting, the other poses a clip by the hour. Nothing here advances the hour.
 */
#include "Utils/EngineUtils/Components/LightComponents.h"

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/Scene.h"

namespace Utils::EngineUtils::Components {

using namespace Engine;

void AmbientLight::Describe(MemberTable& members) {
  members.Field("equatorColor", EquatorColor);
  members.Field("groundColor", GroundColor);
}

void AmbientLight::OnFrame() {
  Lighting& light = Renderer::Get().Light;
  light.SkyColor = {0, 0, 0, 1};
  light.EquatorColor = EquatorColor;
  light.GroundColor = GroundColor;
}

void DayNightCycle::Describe(MemberTable& members) {
  members.Field("time", time);
  members.Field("cycle", cycle);
}

void DayNightCycle::OnFrame() {
  constexpr float HoursInDay = 24;
  if (cycle && cycle->DefaultClip()) {
    // Hours map linearly onto the clip: hour 6 of a clip 48 long samples it at 6 * 48 / 24 = 12.
    cycle->Sample(time * cycle->DefaultClip()->Length / HoursInDay);
  }
}

}  // namespace Utils::EngineUtils::Components
