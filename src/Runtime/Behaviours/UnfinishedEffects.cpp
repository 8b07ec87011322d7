#include "Runtime/Behaviours/UnfinishedEffects.h"

#include <stdexcept>

#include "Engine/Scene/Scene.h"
#include "GameModel/Actors/Actor.h"
#include "GameModel/Services/SoundEffects/SoundEffectsService.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"

namespace Runtime::Behaviours {

using namespace GameModel::Attributes;

void UnimplementedEffect::OnApply() { Engine::Log::Warning("NotImplemented"); }
void UnimplementedEffect::OnRemove() { Engine::Log::Warning("NotImplemented"); }

void Melee::Describe(Engine::MemberTable& members) {
  members.Inject("configs", configs);
  members.Inject("actorPool", actorPool);
  members.Inject("soundEffectsService", soundEffectsService);
}

void Melee::OnApply() {
  attackRange = Attacking_Range(WeaponAttributes());
  attackSpeed = Attacking_Speed(WeaponAttributes());
  attackDuration = 1 / attackSpeed->Value();
  attackStartTime = Engine::Time::Now();
  CreateAttackEffect();
}

Sheet Melee::WeaponAttributes() const { return Actor->GetEffect<Loadout>()->CurrentWeapon(); }

const std::string& Melee::ActiveWeaponId() const { return Loadout_Weapon(Attributes())->Value; }

void Melee::EmitSound() const {
  constexpr float CueDuration = 0.5F;
  const SoundData swing{ActiveWeaponId(), ActorInfo_Affiliation(Attributes())->Value, 1, 1};
  soundEffectsService->CreateSoundEffect(Representation().Position(), CueDuration, swing).Forget();
}

void Melee::CreateAttackEffect() { throw std::logic_error("Melee attacks are not implemented"); }

}  // namespace Runtime::Behaviours
