/*
 * Ties skins to their weapon parts in two ways: a character skin searches its own hierarchy when
 * it is linked, while a weapon container takes the reference from its described field.
 */
#include "Representation/Gameplay/Actors/Skins.h"

#include "Engine/Animation/TwoBoneConstraint.h"
#include "Engine/Scene/Scene.h"

namespace Representation::Gameplay {

void WeaponSkin::Describe(Engine::MemberTable& members) {
  members.Field("rightHandHandle", RightHandHandle);
  members.Field("leftHandHandle", LeftHandHandle);
  members.Field("shootPoint", ShootPoint);
}

void CharacterSkin::OnLink() {
  // The member hides the type of the same name inside this class, so the type must be written with
  // its namespace.
  WeaponSkin = Object().GetComponentInChildren<Gameplay::WeaponSkin>();
}

void WeaponContainer::Describe(Engine::MemberTable& members) {
  members.Field("weaponSkin", WeaponSkin);
}

void RigConstraintHelper::Describe(Engine::MemberTable& members) {
  members.Field("rootBoneName", rootBoneName);
  members.Field("midBoneName", midBoneName);
  members.Field("tipBoneName", tipBoneName);
  members.Field("twoBoneIKConstraint", twoBoneIKConstraint);
}

}  // namespace Representation::Gameplay
