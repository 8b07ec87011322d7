/*
 * Flies bullets, rockets and grenades from launch until they return to the actor pool. OnApply
 * prepares the damage packets, launches, and subscribes to the event that drives the flight.
 * Bullets and rockets look ahead of themselves in each fixed step, while a grenade waits for its
 * trigger. The packets are built once and reused for later hits, so a bullet changes its own
 * before each actor that it hurts.
 */
#include "Runtime/Behaviours/Projectiles/Projectiles.h"

#include <array>
#include <string_view>

#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Transform.h"
#include "GameModel/Actors/Actor.h"
#include "GameModel/Services/Spawners/ActorPool.h"
#include "Runtime/Behaviours/Health/Damage.h"
#include "Runtime/Behaviours/Health/Durability.h"

namespace Runtime::Behaviours {

using namespace Engine;
using namespace GameModel::Attributes;
namespace Actors = GameModel::Actors;

namespace {

/// More than fit into the few centimetres of one step.
using StepHits = std::array<RaycastHit, 16>;

}  // namespace

void Projectile::OnApply() {
  penetration = Projectile_Penetration(Attributes());
  damageSheet = MakePacket(1);
  if (!Launch()) return;
  // Subscribed before the first sweep, since that sweep may already end the flight; the other way
  // round, a bullet back in the pool would gain a subscription.
  flight = Actor->OnFixedUpdate.Subscribe([this] { Sweep(); });
  Sweep();
}

void Projectile::Sweep() {
  StepHits buffer;
  for (const RaycastHit& hit : LookAhead(buffer)) {
    if (IsNewContact(*hit.Collider)) Hit(hit);
    // A hit may have sent the bullet back to the pool, and the hits left in the buffer must then
    // do nothing.
    if (!IsApplied()) return;
  }
}

void Projectile::Hit(const RaycastHit& hit) {
  Actors::Actor* target = Actors::Actor::Of(*hit.Collider);
  // An actor that cannot be hurt costs no penetration and shows no impact.
  if (target && !CanBeHurt(*target)) return;
  if (target) {
    Pierce(*target);
  } else {
    penetration->AddReduction("Damage", 2);
  }
  ShowImpact(target, hit.Point);
  // Zero still flies on: with a penetration of 2, a bullet survives one wall and ends at the next
  // thing it hits.
  if (penetration->Value() < 0) actorPool->ReturnActor(*Actor);
}

void Projectile::Pierce(Actors::Actor& target) const {
  const float full = penetration->MaxValue();
  // Read before the reduction, so the first actor takes full damage. With a maximum of 2, three
  // actors in a row take 3/3, 2/3 and 1/3.
  const float strength = full > 0 ? (penetration->Value() + 1) / (full + 1) : 1;
  penetration->AddReduction("Penetration", 1);
  for (const FloatAccessor& damage : {Attacking_MinDamage, Attacking_MaxDamage}) {
    damage(damageSheet)->SetMultiplier("Penetration", -(1 - strength));
  }
  target.ApplyEffect<Damage>(damageSheet);
}

void Rocket::OnApply() {
  // Armed before the launch, so that the explosion is in place however early the rocket leaves
  // play.
  directDamageSheet = Arm();
  if (!Launch()) return;
  flight = Actor->OnFixedUpdate.Subscribe([this] { Step(); });
  Sweep();
}

void Rocket::Step() {
  Sweep();
  Body()->SetVelocity(Body()->Velocity() + Transform().Forward() * Acceleration * Time::FixedStep);
}

void Rocket::Sweep() {
  StepHits buffer;
  const auto hits = LookAhead(buffer);
  // Only the nearest hit counts, unlike a bullet, which goes through the whole list.
  if (hits.empty() || !IsNewContact(*hits.front().Collider)) return;

  Actors::Actor* target = Actors::Actor::Of(*hits.front().Collider);
  if (target && !CanBeHurt(*target)) return;
  if (target) target->ApplyEffect<Damage>(directDamageSheet);
  ShowImpact(target, hits.front().Point);
  // A moment later it has covered the rest of the way.
  actorPool->ReturnDelayed(*Actor, 0.01F);
}

void Grenade::OnApply() {
  directDamageSheet = Arm();
  if (!Launch()) return;
  flight = Actor->OnTrigger.Subscribe([this](const Collider& other) { Bump(other); });
}

// Contacts are not remembered here, so a grenade that bounces back into an actor applies its
// packet again. Colliders without an actor are ignored.
void Grenade::Bump(const Collider& other) const {
  Actors::Actor* target = Actors::Actor::Of(other);
  if (!target) return;
  target->ApplyEffect<Damage>(directDamageSheet);
  const std::string_view effectId = HitEffectOf(*target);
  if (target->EffectExists<Durability>() && !effectId.empty()) {
    actorPool->CreateEffect(Transform().Forward(), Transform().Position(), effectId);
  }
}

}  // namespace Runtime::Behaviours
