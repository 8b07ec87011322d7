/*
 * Gives attacks their common ground: the sheet of the weapon in hand, found through the loadout,
 * and noises that start at the attacker's position.
 */
#include "Runtime/Behaviours/Weapons/WeaponAttack.h"

#include "Engine/Scene/Transform.h"
#include "GameModel/Actors/Actor.h"
#include "GameModel/Actors/Affiliation.h"
#include "GameModel/Attributes/AttributesExtensions.h"
#include "GameModel/Services/SoundEffects/SoundEffectsService.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"

namespace Runtime::Behaviours {

using namespace GameModel::Attributes;

// An override in a subclass must call this one, since the sound service is private and can't be
// injected from there.
void WeaponAttack::Describe(Engine::MemberTable& members) {
  members.Inject("configs", configs);
  members.Inject("actorPool", actorPool);
  members.Inject("soundEffectsService", soundEffectsService);
}

Sheet WeaponAttack::WeaponAttributes() const { return WeaponOf(*Actor); }

const std::string& WeaponAttack::ActiveWeaponId() const {
  // SwitchWeapon writes this attribute and UpdateWeapons leaves it alone, so it can still name the
  // old weapon while the hand is empty.
  return Loadout_Weapon(Attributes())->Value;
}

void WeaponAttack::MakeNoise(const std::string& soundId, float volume) const {
  const SoundData noise{.Id = soundId,
                        .Affiliation = std::string(GameModel::Actors::Affiliation::Of(*Actor)),
                        .ThreatLevel = 1,
                        .Volume = volume};
  soundEffectsService->CreateSoundEffect(Representation().Position(), SoundCue::Brief, noise)
      .Forget();
}

}  // namespace Runtime::Behaviours
