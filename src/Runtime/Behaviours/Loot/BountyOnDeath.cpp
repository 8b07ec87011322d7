/*
 * Turns an actor's death into money. While the effect is applied it listens to the effects put on
 * its actor, and the one with the id "Death" credits the player a small fixed sum and throws
 * coins, and for some hunters a gem, from the spot where it happened. The number of coins follows
 * from the configured reward for the actor's type and a bonus that the hunter may carry.
 */
#include "Runtime/Behaviours/Loot/BountyOnDeath.h"

#include <cmath>

#include "Engine/Core/Random.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/LevelData/Level.h"
#include "GameModel/PlayerData/Player.h"
#include "GameModel/Services/SoundEffects/SoundEffectsService.h"
#include "GameModel/Services/Spawners/ActorPool.h"
#include "Runtime/Behaviours/Upgrades/LootUpgrades.h"

namespace Runtime::Behaviours {

using namespace Engine;

namespace {

constexpr int CoinValue = 5;
constexpr float DropSpread = 0.5F;
constexpr float DropSpeed = 4;

}  // namespace

void BountyOnDeath::Describe(MemberTable& members) {
  members.Inject("sound", sound);
  members.Inject("actorPool", actorPool);
  members.Inject("player", player);
  members.Inject("configs", configs);
  members.Inject("level", level);
}

void BountyOnDeath::OnApply() {
  effectApplied = Actor->OnEffect.Subscribe([this](std::string_view id) { CheckDeath(id); });
}

void BountyOnDeath::CheckDeath(std::string_view effectId) {
  if (effectId != "Death") return;
  const auto hunter = level->Player();
  // Without a hunter or without the effect the bonus is 0, and the death still pays.
  const auto luck = hunter ? hunter->GetEffect<Upgrades::CoinDropSession>() : nullptr;
  const float bonus = luck ? luck->CoinDropBonus() : 0;
  const auto reward = static_cast<float>(configs->EnemyRewards.At(Actor->ActorTypeId()).Reward);

  player->Coins()->Add(CoinValue);
  sound->CreateSoundEffect(Transform().Position(), "Coin").Forget();
  // Rounded up, so a positive reward gives at least one coin: a reward of 12 with a bonus of 0.5
  // makes 1.5 * 12 / 5 = 3.6, hence 4 coins.
  const int coins = RoundToInt(std::ceil((1 + bonus) * reward / CoinValue));
  for (int i = 0; i < coins; ++i) Drop("Coin");
  if (hunter && hunter->EffectExists<Upgrades::GemDropUpgrade>()) Drop("Gem");
}

void BountyOnDeath::Drop(std::string_view typeId) const {
  SceneObject& loot =
      actorPool->CreateActor(typeId, {Transform().Position()}, configs->CloneSheet(typeId))
          .Object();
  loot.SetParent(Actor->Object());
  const float x = Random::Range(-DropSpread, DropSpread);
  const float z = Random::Range(-DropSpread, DropSpread);
  // The upward part stays 1 against at most 0.5 sideways, so loot is thrown up more than out.
  // Normalizing first gives each throw the same speed.
  loot.RequireComponent<RigidBody>().SetVelocity(Normalized(Vec3(x, 1, z)) * DropSpeed);
}

}  // namespace Runtime::Behaviours
