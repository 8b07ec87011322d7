/*
 * Lends out actors and particle effects from one pool per id, made on demand. An actor carries its
 * type id and an effect its name, and these lead each back to the pool it came from. The two kinds
 * have separate maps, so the actor "Bullet" and the effect "Bullet" do not clash. They also differ
 * on a missing template: preparing an actor throws, preparing an effect only logs.
 */
#include "GameModel/Services/Spawners/ActorPool.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "Engine/Core/Log.h"
#include "GameModel/Services/Spawners/Providers.h"

namespace GameModel::Services::Spawners {

using namespace Engine;
using Actors::Actor;

namespace {

constexpr std::array PreloadActors{"BarrelExplosion",  "Bullet",      "Coin",        "Grenade",
                                   "GrenadeExplosion", "GrenadeShot", "PlayerDrone", "SentryDrone"};

constexpr std::array PreloadEffects{
    "AbilityAim", "ArmorBonus", "AssaultRifle",    "BarrierExplode", "BloodHit",    "BonusWeapon",
    "BulletHit",  "Bullet",     "GrenadeLauncher", "Heal",           "Magnum",      "Minigun",
    "Pistol",     "Shotgun",    "StealthItem",     "TurretExplode",  "CoinCollect", "DamageNumber"};

}  // namespace

ActorPool::ActorPool() = default;
ActorPool::~ActorPool() = default;

void ActorPool::Preload() {
  // A missing actor template ends the preloading here, before the effects; a missing effect
  // template is logged and passed over.
  for (const char* typeId : PreloadActors) PrepareActor(typeId);
  for (const char* effectId : PreloadEffects) PrepareEffect(effectId);
}

void ActorPool::PrepareActor(std::string_view typeId) {
  const Template prototype = Template::Find(typeId);
  if (!prototype) {
    Log::Error(fmt::format("Projectile with id {} not found", typeId));
    ThrowMissing("template", typeId);
  }
  actors.Set(typeId, MakeProvider<ActorProvider>(typeId, prototype));
}

Actor& ActorPool::CreateActor(std::string_view typeId, const Orientation& orientation,
                              Attributes::Sheet sheet, std::string id) {
  if (!actors.Contains(typeId)) PrepareActor(typeId);
  const auto [actor, number] = actors.At(typeId)->Get(orientation.Position, orientation.Forward);
  // Type "Coin" with number 7 becomes "Coin7"; a given id is used as it is.
  if (id.empty()) id = fmt::format("{}{}", typeId, number);
  return actor->Init(std::move(id), std::string(typeId), std::move(sheet));
}

// Goes by the type id, not by the actor's own id, which the caller may choose freely.
void ActorPool::ReturnActor(Actor& actor) { actors.At(actor.ActorTypeId())->Return(actor); }

void ActorPool::ReturnDelayed(Actor& actor, float seconds) {
  actors.At(actor.ActorTypeId())->ReturnDelayed(actor, seconds).Forget();
}

void ActorPool::ReturnAllActors() {
  // Set before the first actor goes back, so that code run by its leaving can ask `IsClearing`.
  clearing = true;
  for (const auto& [typeId, provider] : actors) provider->ReturnAll();
  clearing = false;
}

void ActorPool::PrepareEffect(std::string_view effectId) {
  const std::string address = fmt::format("{}VFX", effectId);
  if (const Template prototype = Template::Find(address)) {
    effects.Set(effectId, MakeProvider<FxProvider>(effectId, prototype));
  } else {
    Log::Error(fmt::format("VFX with id {} not found at address {}", effectId, address));
  }
}

ParticleSystem& ActorPool::CreateEffect(Vec3 direction, Vec3 worldPosition,
                                        std::string_view effectId, bool autoReturn) {
  // After a missing template there is still no pool, and `At` on the next line is what throws.
  if (!effects.Contains(effectId)) PrepareEffect(effectId);
  ParticleSystem& effect = *effects.At(effectId)->Get(worldPosition, direction).Item;
  // Its name is how it finds its way back.
  effect.Object().SetName(effectId);
  // With `autoReturn` off the caller must return the effect, since `ReturnAllActors` does not
  // touch effects.
  if (autoReturn) ReturnEffectDelayed(effect, effect.Duration());
  return effect;
}

void ActorPool::ReturnEffect(ParticleSystem& effect) { effects.At(effect.Name())->Return(effect); }

void ActorPool::ReturnEffectDelayed(ParticleSystem& effect, float seconds) {
  effects.At(effect.Name())->ReturnDelayed(effect, seconds).Forget();
}

}  // namespace GameModel::Services::Spawners
