/*
 * Copies a target's pose onto an object every frame, and names the fields of a plain record about
 * held items.
 */
#include "Representation/Gameplay/MovementSystem/Attachments.h"

#include "Engine/Scene/Scene.h"

namespace Representation::Gameplay::MovementSystem {

void TransformFollow::Describe(Engine::MemberTable& members) { members.Field("target", target); }

void TransformFollow::OnFrame() {
  // The pose is taken over whole, with no offset kept from where the object stood; without a
  // target it stays where it is.
  if (target) GetTransform().SetPose(target->Position(), target->Rotation());
}

void HandItemView::Describe(Engine::MemberTable& members) {
  members.Field("id", Id);
  members.Field("leftHandPos", LeftHandPos);
  members.Field("gunMuzzlePos", GunMuzzlePos);
  members.Field("forwardDirection", ForwardDirection);
  members.Field("holdAnimationActive", HoldAnimationActive);
  members.Field("holdAnimationStandby", HoldAnimationStandby);
  members.Field("leftHandIK", LeftHandIK);
  members.Field("rightHandIK", RightHandIK);
}

}  // namespace Representation::Gameplay::MovementSystem
