/*
 * Takes loot from the ground to the player's purse. CollectZone drags bodies on the loot layer
 * toward its actor, while each Collectable checks on every update whether the player is near, then
 * pays, goes back to the pool and shows its effect. The victory event pays applied items at once
 * and widens the zone, so an item can be asked to pay twice, and PayOnce lets only the first
 * request through. Subclasses decide what is credited.
 */
#include "Runtime/Behaviours/Loot/Collectables.h"

#include <array>
#include <utility>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RigidBody.h"
#include "GameModel/LevelData/Level.h"
#include "GameModel/PlayerData/Player.h"
#include "GameModel/Services/SoundEffects/SoundEffectsService.h"
#include "GameModel/Services/Spawners/ActorPool.h"
#include "Runtime/GameCommands/Commands/SaveGame.h"
#include "Runtime/GameEvents/GlobalEvents.h"
#include "Utils/EngineUtils/Extensions/TransformExtensions.h"
#include "Utils/EngineUtils/LayersAndTags/EngineLayers.h"

namespace Runtime::Behaviours {

using namespace Engine;
using namespace GameModel::Attributes;
using namespace Utils::EngineUtils::Extensions;
using namespace Utils::EngineUtils::LayersAndTags;

namespace {

constexpr float CollectDistance = 0.5F;
constexpr const char* CollectEffect = "CoinCollect";

constexpr LayerMask LootLayers = LayerUtils::GetLayerMask(EngineLayers::Collectables);
constexpr std::size_t MostLootPulled = 256;
constexpr float PullSpeed = 15;
constexpr float PullPerFrame = 0.1F;

}  // namespace

void Collectable::Describe(MemberTable& members) {
  members.Inject("player", player);
  members.Inject("actorPool", actorPool);
  members.Inject("soundEffectsService", soundEffectsService);
  members.Inject("level", level);
  members.Inject("globalEvents", globalEvents);
}

void Collectable::OnApply() {
  // An instance that is applied again must not keep the flag from last time, or PayOnce would skip
  // its credit.
  paid = false;
  subscriptions += Actor->OnUpdate.Subscribe([this] { TryCollect(); });
  subscriptions += globalEvents->LevelVictory.Subscribe([this] { PayOnce(); });
}

void Collectable::PayOnce() {
  // The flag is set before Credit runs, so a second call finds it true and pays nothing.
  if (!std::exchange(paid, true)) Credit(*player);
}

void Collectable::TryCollect() {
  const auto finder = level->Player();
  if (!finder) return;
  if (!TransformExtensions::InProximity(finder->GetTransform(), Transform(), CollectDistance)) {
    return;
  }

  // After a victory this pays nothing more, but the item still has to return to its pool and show
  // its effect.
  PayOnce();
  actorPool->ReturnActor(*Actor);
  const Vec3 position = finder->Representation->Position();
  actorPool->CreateEffect(Axis::Forward, position, CollectEffect);
  soundEffectsService->CreateSoundEffect(position, CollectEffect).Forget();
}

void Coin::Credit(Player& finder) const {
  finder.Coins()->Add(Coin_Amount(Attributes())->Rounded());
}

void Gem::Describe(MemberTable& members) {
  // This override replaces the one in Collectable, so without the call the player, the pool and
  // the other inherited services would not be registered.
  Collectable::Describe(members);
  members.Inject("saveGame", saveGame);
}

void Gem::Credit(Player& finder) const {
  finder.Gems()->Add(Gem_Amount(Attributes())->Rounded());
  saveGame->Execute();
}

void CollectZone::Describe(MemberTable& members) { members.Inject("globalEvents", globalEvents); }

void CollectZone::OnApply() {
  subscriptions += Actor->OnUpdate.Subscribe([this] { OnUpdate(); });
  subscriptions += globalEvents->LevelVictory.Subscribe([this] { MaximizeRadius(); });
}

void CollectZone::OnUpdate() const {
  if (Actor->IsDead()) return;
  // Needs no initial values, since the loop walks only the range that OverlapSphere returns.
  std::array<Collider*, MostLootPulled> buffer;
  const Vec3 center = Representation().Position();
  for (const Collider* loot : Physics::OverlapSphere(center, radius, LootLayers, buffer)) {
    RigidBody* body = loot->AttachedBody();
    if (!body) continue;
    const Vec3 pull = Normalized(Transform().Position() - body->Position()) * PullSpeed;
    // Closes a tenth of the gap to the pull on each update, so loot curves in instead of snapping
    // round: from rest, with a steady direction, its speed goes 1.5, then 2.85, on the way to 15.
    body->SetVelocity(Lerp(body->Velocity(), pull, PullPerFrame));
  }
}

}  // namespace Runtime::Behaviours
