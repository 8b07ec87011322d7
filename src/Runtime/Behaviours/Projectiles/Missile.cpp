/*
 * Provides the steps that a projectile's flight is put together from: launching, looking ahead for
 * hits, telling new contacts from old ones, packing damage and showing the impact. Arming a
 * missile stores an explosion sheet, and OnRemove spends it, so an armed missile blows up where it
 * ends, whether it struck something or ran out of time.
 */
#include "Runtime/Behaviours/Projectiles/Missile.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "GameModel/Actors/Actor.h"
#include "GameModel/Actors/Affiliation.h"
#include "GameModel/Services/SoundEffects/SoundEffectsService.h"
#include "GameModel/Services/Spawners/ActorPool.h"
#include "Runtime/Behaviours/Health/Damage.h"
#include "Runtime/Behaviours/Health/Durability.h"
#include "Runtime/Behaviours/Projectiles/Explosion.h"
#include "Utils/EngineUtils/Extensions/ComponentExtensions.h"
#include "Utils/EngineUtils/LayersAndTags/EngineLayers.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace Runtime::Behaviours {

using namespace Engine;
using namespace GameModel::Attributes;
using namespace Utils::EngineUtils::LayersAndTags;

void Missile::Describe(MemberTable& members) {
  members.Inject("configs", configs);
  members.Inject("actorPool", actorPool);
  members.Inject("soundEffectsService", soundEffectsService);
}

void Missile::OnRemove() {
  flight.Clear();
  // Taking the sheet out of the field before detonating means that one arming gives one explosion,
  // even if removal runs again. A missile that was never armed holds null and ends quietly.
  if (const Sheet explosion = std::exchange(explosionDamageSheet, nullptr)) {
    Detonate(*actorPool, explosion, Transform().Position());
  }
}

Sheet Missile::MakePacket(float factor) const {
  return MakeDamagePacket(*configs, Attacking_MinDamage(Attributes())->Value() * factor,
                          Attacking_MaxDamage(Attributes())->Value() * factor);
}

Sheet Missile::Arm() {
  explosionDamageSheet = MakeExplosionSheet(*configs, Attributes());
  // The packet is for the direct hit alone, while the stored sheet keeps the unscaled damage for
  // the blast. With damage from 80 to 100 and a modifier of 0.5, the hit does 40 to 50.
  return MakePacket(Grenade_DirectHitModifier(Attributes())->Value());
}

bool Missile::Launch() {
  using Utils::EngineUtils::Extensions::ComponentExtensions::GetOrCreateComponent;
  body = GetOrCreateComponent<RigidBody>(*Actor);
  body->SetVelocity(Transform().Forward() * DrawSpeed());
  // Limits the flight, so a missile that hits nothing still goes back to the pool.
  actorPool->ReturnDelayed(*Actor, Projectile_Lifetime(Attributes())->Value());
  return IsApplied();
}

float Missile::DrawSpeed() const {
  const float speed = Projectile_Speed(Attributes())->Value();
  // A speed of 30 gives something between 20 and 30, drawn anew on each call.
  return Random::Range(speed / 1.5F, speed);
}

std::span<RaycastHit> Missile::LookAhead(std::span<RaycastHit> buffer) const {
  // The distance covered in one physics step: at a speed of 25 and a step of 0.02 seconds, 0.5
  // units.
  const float reach = DrawSpeed() * Time::FixedStep;
  const float radius = Projectile_Radius(Attributes())->Value();
  const Vec3 forward = Transform().Forward();
  // The sphere starts one radius ahead, so its back touches the missile's position and nothing
  // behind that is swept. The hits are written to the caller's buffer, which must outlive the
  // returned span.
  return Physics::SphereCastAll({Transform().Position() + forward * radius, forward}, radius, reach,
                                LayerUtils::GetLayerMask(EngineLayers::Map, EngineLayers::Actors),
                                buffer);
}

bool Missile::IsNewContact(Collider& collider) {
  // A collider counts once per list, so a missile that overlaps the same body for several steps
  // reports it only the first time.
  if (std::ranges::count(collidedItems, &collider, &Ref<Collider>::Get) > 0) return false;
  collidedItems.emplace_back(collider);
  return true;
}

void Missile::ShowImpact(const GameModel::Actors::Actor* target, Vec3 point) const {
  // A target with a hit effect of its own shows that one, with a sound of the same id. A wall, or
  // a target without one, falls back to the projectile's effect and makes no sound here.
  std::string_view effectId = target ? HitEffectOf(*target) : std::string_view();
  if (effectId.empty()) {
    effectId = Projectile_HitEffect(Attributes()).ValueOr("");
  } else {
    const SoundData thud{.Id = std::string(effectId),
                         .Affiliation = std::string(GameModel::Actors::Affiliation::Unknown),
                         .ThreatLevel = 0.8F,
                         .Volume = 0.5F};
    soundEffectsService->CreateSoundEffect(point, SoundCue::Brief, thud).Forget();
  }
  if (!Utils::StringExtensions::StringUtils::InvalidId(effectId)) {
    actorPool->CreateEffect(Transform().Forward(), point, effectId);
  }
}

}  // namespace Runtime::Behaviours
