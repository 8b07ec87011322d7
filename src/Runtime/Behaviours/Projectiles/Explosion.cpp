/*
 * Carries out an explosion in one go when its effect is applied: the sound, the damage to actors,
 * the push to ragdolls, and then a delayed return to the pool. OnApply sets the center and radius
 * first, because the later steps read them. The numbers travel in a sheet, which
 * MakeExplosionSheet builds from whatever blows up and from which Detonate spawns the actor.
 * ExplodeOnDeath prepares such a sheet in advance and uses it when its actor gets "Death".
 */
#include "Runtime/Behaviours/Projectiles/Explosion.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "GameModel/Actors/Actor.h"
#include "GameModel/Actors/Affiliation.h"
#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/Services/SoundEffects/SoundEffectsService.h"
#include "GameModel/Services/Spawners/ActorPool.h"
#include "Runtime/Behaviours/Health/Damage.h"
#include "Runtime/Behaviours/Health/Durability.h"
#include "Utils/EngineUtils/Extensions/ColliderExtensions.h"
#include "Utils/EngineUtils/LayersAndTags/EngineLayers.h"

namespace Runtime::Behaviours {

using namespace Engine;
using namespace GameModel::Attributes;
using namespace Utils::EngineUtils::Extensions::ColliderExtensions;
using namespace Utils::EngineUtils::LayersAndTags;
using LayerUtils::GetLayerMask;
namespace Actors = GameModel::Actors;

Sheet MakeExplosionSheet(const Configs& configs, const Sheet& source) {
  Sheet explosion = configs.CloneSheet(Explosion_ExplosionType(source)->Value);
  for (const FloatAccessor& damage : {Attacking_MinDamage, Attacking_MaxDamage}) {
    // The source's current value becomes the base value of the clone, so later changes to the
    // source no longer reach this explosion.
    damage(explosion)->SetBaseValue(damage(source)->Value());
  }
  return explosion;
}

void Detonate(ActorPool& actorPool, const Sheet& explosion, Vec3 position) {
  // Missile::OnRemove also ends up here, so without this check emptying the pool could spawn new
  // explosions while it is being cleared.
  if (World::IsClosing() || actorPool.IsClearing()) return;
  actorPool.CreateActor(explosion->Id(), {position, Axis::Forward}, explosion);
}

void Explosion::Describe(MemberTable& members) {
  members.Inject("actorPool", actorPool);
  members.Inject("soundEffectsService", soundEffectsService);
  members.Inject("configs", configs);
}

void Explosion::OnApply() {
  center = Transform().Position();
  radius = Explosion_Radius(Attributes())->Value();
  EmitSound();
  DamageActors();
  PushRagdolls();
  actorPool->ReturnDelayed(*Actor, Explosion_Lifetime(Attributes())->Value());
}

void Explosion::EmitSound() const {
  const SoundData bang{.Id = Actor->ActorTypeId(),
                       .Affiliation = std::string(Actors::Affiliation::Unknown),
                       .ThreatLevel = 1,
                       .Volume = Explosion_Sound(Attributes())->Value()};
  soundEffectsService->CreateSoundEffect(center, SoundCue::Brief, bang).Forget();
}

void Explosion::DamageActors() const {
  // A buffer of its own: a barrel that this sets off explodes inside the loop.
  std::array<Collider*, 256> buffer{};
  for (const Collider* body :
       Physics::OverlapSphere(center, radius, GetLayerMask(EngineLayers::Actors), buffer)) {
    if (Actors::Actor* target = Actors::Actor::Of(*body)) Hurt(*target, *body);
  }
}

void Explosion::Hurt(Actors::Actor& target, const Collider& body) const {
  const float distance = glm::distance(center, body.WorldBounds().Center);
  // Falls evenly from the maximum at the center to the minimum at the edge: with 60 and 20, a
  // radius of 4 and a distance of 1, it is 50. A radius of 0 would divide by zero, so it counts as
  // a hit at the center.
  const float unshielded =
      Lerp(Attacking_MaxDamage(Attributes())->Value(), Attacking_MinDamage(Attributes())->Value(),
           radius > 0 ? distance / radius : 0);
  // Five points of the six make the full damage, so standing in the open costs a fifth more.
  const int exposure = Exposure(target, body);
  // An unshielded 50 becomes 60 with all six points reached, 30 with three and 0 with none.
  const float damage = unshielded * static_cast<float>(exposure) / 5;

  // Armour meets each shred as a hit of its own.
  const int shreds = Explosion_Shredding(Attributes())->Rounded();
  // A damage of 60 in 3 shreds makes three packets of 20, the same total before armour. The
  // division stays inside the loop, so 0 shreds never divides.
  for (int i = 0; i < shreds; ++i) {
    const float share = damage / static_cast<float>(shreds);
    target.ApplyEffect<Damage>(MakeDamagePacket(*configs, share, share));
  }
  // Shows one wound for each point reached, so a body behind cover bleeds less.
  if (damage > 0) ShowWounds(target, body, exposure);
}

int Explosion::Exposure(const Actors::Actor& target, const Collider& body) const {
  const auto reaches = [&](Vec3 point) {
    // A target that cannot be hurt counts as fully exposed, and no rays are cast for it.
    if (!CanBeHurt(target)) return true;
    const auto hit = Physics::Raycast({center, point - center}, glm::distance(center, point),
                                      GetLayerMask(EngineLayers::Actors, EngineLayers::Map));
    // The ray stops at the first actor or piece of map. The point counts if nothing was hit or if
    // that first thing is this very collider, so someone standing in front gives cover just as a
    // wall does.
    return !hit || hit->Collider == &body;
  };
  return static_cast<int>(std::ranges::count_if(ProjectedBoundingPoints(body), reaches));
}

void Explosion::ShowWounds(const Actors::Actor& target, const Collider& body, int count) const {
  const std::string_view effectId = HitEffectOf(target);
  if (effectId.empty()) return;
  for (int i = 0; i < count; ++i) {
    const Vec3 point = GetRandomPointOnSurface(body);
    actorPool->CreateEffect(Normalized(point - center), point, effectId);
  }
}

void Explosion::PushRagdolls() const {
  // The same for every limb in the radius, whatever its distance or cover: a maximum damage of 60
  // gives an impulse of 6.
  const float impulse = Attacking_MaxDamage(Attributes())->Value() / 10;
  std::array<Collider*, 40> buffer{};
  for (const Collider* limb :
       Physics::OverlapSphere(center, radius, GetLayerMask(EngineLayers::Ragdoll), buffer)) {
    RigidBody* body = limb->AttachedBody();
    const Vec3 away = Normalized(limb->GetTransform().Position() - center);
    if (body) body->AddForce(away * impulse, ForceMode::Impulse);
  }
}

void ExplodeOnDeath::Describe(MemberTable& members) {
  members.Inject("actorPool", actorPool);
  members.Inject("configs", configs);
}

void ExplodeOnDeath::OnApply() {
  // Built when the effect is applied, so the blast carries the damage that the actor had then, and
  // death only has to spawn it.
  explosionDamageSheet = MakeExplosionSheet(*configs, Attributes());
  effectApplied = Actor->OnEffect.Subscribe([this](std::string_view id) {
    if (id == "Death") Detonate(*actorPool, explosionDamageSheet, Transform().Position());
  });
}

}  // namespace Runtime::Behaviours
