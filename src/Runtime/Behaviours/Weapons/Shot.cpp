/*
 * Sends a weapon's bullets out from the actor's shoot point, spends one cartridge for them, and
 * then removes itself. Spent cartridges are kept as a reduction on the magazine's capacity under
 * this effect's id, and the reload later lifts that reduction as a whole.
 */
#include "Runtime/Behaviours/Weapons/Shot.h"

#include <algorithm>

#include "Engine/Core/Random.h"
#include "Engine/Scene/Transform.h"
#include "GameModel/Actors/Actor.h"
#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/Services/Spawners/ActorPool.h"
#include "Runtime/Behaviours/Weapons/Reload.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace Runtime::Behaviours {

using namespace Engine;
using namespace GameModel::Attributes;
using Utils::StringExtensions::StringUtils::InvalidId;

void Shot::OnApply() {
  if (const Sheet weapon = WeaponAttributes()) PullTrigger(weapon);
  RemoveSelf();
}

void Shot::PullTrigger(const Sheet& weapon) const {
  const FloatHandle magazine = Reload_MagCapacity(weapon);
  if (magazine->Value() > 0) {
    Actor->RemoveEffect<Reload>();
    Fire(weapon);
    // A point-blank blast may have been the end of a pooled shooter.
    if (!IsApplied()) return;
    EmitSound(weapon);
    // This must come before the reload is applied, because a reload that finds nothing spent
    // removes itself at once.
    magazine->AddReduction(Id(), 1);
  }
  if (!Actor->EffectExists<Reload>()) Actor->ApplyEffect<Reload>();
}

Sheet Shot::PrepareBullet(const Sheet& weapon) const {
  Sheet bullet = configs->CloneSheet(Shot_ProjectileId(weapon)->Value);
  // With 30 damage and 6 projectiles, each bullet carries 5.
  const float shares = Shot_ProjectilesPerShot(weapon)->Value();
  for (const FloatAccessor& damage : {Attacking_MinDamage, Attacking_MaxDamage}) {
    damage(bullet)->SetBaseValue(damage(weapon)->Value() / shares);
  }
  Projectile_Penetration(bullet)->SetBaseValue(Shot_Penetration(weapon)->Value());
  return bullet;
}

void Shot::Fire(const Sheet& weapon) const {
  if (!Actor->ShootPoint) ThrowMissing("child \"ShootPoint\" of actor", Actor->Id());
  const Vec3 muzzle = Actor->ShootPoint->Position();
  const Vec3 forward = Actor->ShootPoint->Forward();
  // A scatter of 10 turns each bullet by between -5 and 5 degrees.
  const float spread = Shot_Scatter(weapon)->Value() / 2;
  const Sheet bullet = PrepareBullet(weapon);

  for (int left = Shot_ProjectilesPerShot(weapon)->Rounded(); left > 0; --left) {
    const Vec3 direction = Scatter(forward, Random::Range(-spread, spread));
    // Every bullet gets a sheet of its own: the earlier ones take clones, and the last takes the
    // prepared sheet itself.
    actorPool->CreateActor(bullet->Id(), {muzzle, direction}, left > 1 ? bullet->Clone() : bullet);
  }

  const std::string& flash = Shot_MuzzleFlashId(weapon)->Value;
  if (!InvalidId(flash)) actorPool->CreateEffect(forward, muzzle, flash);
}

Vec3 Shot::Scatter(Vec3 direction, float degrees) {
  // For a direction along +z this axis is +y, and a positive turn about it leads from z toward x.
  Vec3 axis = Normalized(glm::cross(direction, Axis::Right));
  if (IsZero(axis)) {
    // A direction parallel to the x axis yields no axis. Along +x it is returned as it is; along
    // -x it turns about the up axis instead.
    if (direction.x > 0) return direction;
    axis = Axis::Up;
  }
  // If 10 degrees are asked for and only 4 remain to the x axis, the turn is 4. Negative degrees
  // are below any angle and pass unchanged.
  return AngleAxis(std::min(degrees, Angle(direction, Axis::Right)), axis) * direction;
}

void Shot::EmitSound(const Sheet& weapon) const {
  const std::string& soundId = Shot_SoundId(weapon)->Value;
  if (!InvalidId(soundId)) MakeNoise(soundId, Shot_Loudness(weapon)->Value());
}

}  // namespace Runtime::Behaviours
