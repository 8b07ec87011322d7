/*
 * Draws a damage value as text that follows the camera. Show stores the inputs and runs OnFrame
 * once by hand; after that OnFrame renews text, font size and pose.
 */
#include "Runtime/GameUtilities/DamageNumber.h"

#include <string>
#include <utility>

#include "Engine/Canvas/TextLabel.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Scene.h"

namespace Representation::Gameplay::FOV {

using namespace Engine;

void DamageNumber::Describe(MemberTable& members) {
  members.Field("container", container);
  members.Field("label", label);
  members.Field("scaleCurve", scaleCurve);
}

void DamageNumber::Show(float damage, Ref<Camera> mainCamera) {
  Damage = damage;
  MainCamera = std::move(mainCamera);
  // The scale is set only here, so a later change of Damage alters the text and font size but not
  // the scale.
  label->GetTransform().SetLocalScale(Vec3(scaleCurve.Evaluate(Damage)));
  OnFrame();
}

void DamageNumber::OnFrame() {
  label->SetText(std::to_string(RoundToInt(Damage)));
  label->FontSize = scaleCurve.Evaluate(Damage);
  // Without a camera the text is still renewed, but the container keeps its pose.
  if (!MainCamera) return;
  const Vec3 forward = MainCamera->GetTransform().Forward();
  container->SetPose(GetTransform().Position() - forward, LookRotation(forward));
}

}  // namespace Representation::Gameplay::FOV
