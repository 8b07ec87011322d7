/*
 * Logs a warning whenever an UnimplementedEffect is applied or removed, and throws
 * std::logic_error from Melee as soon as that is applied, after its weapon values have been read.
 */
#include "Runtime/Behaviours/UnfinishedEffects.h"

#include <stdexcept>

#include "Engine/Scene/Scene.h"
#include "GameModel/Attributes/AttributesExtensions.h"

namespace Runtime::Behaviours {

using namespace GameModel::Attributes;

void UnimplementedEffect::OnApply() { Engine::Log::Warning("NotImplemented"); }
void UnimplementedEffect::OnRemove() { Engine::Log::Warning("NotImplemented"); }

void Melee::OnApply() {
  attackRange = Attacking_Range(WeaponAttributes());
  attackSpeed = Attacking_Speed(WeaponAttributes());
  // Seconds per attack: a speed of 2 gives 0.5.
  attackDuration = 1 / attackSpeed->Value();
  attackStartTime = Engine::Time::Now();
  CreateAttackEffect();
}

void Melee::CreateAttackEffect() { throw std::logic_error("Melee attacks are not implemented"); }

}  // namespace Runtime::Behaviours
