#pragma once

#include "Engine/Core/Event.h"
#include "GameModel/Actors/EffectBehaviour.h"
#include "Runtime/Services.h"

namespace Runtime::GameCommands::Commands {
class SaveGame;
}

namespace Runtime::Behaviours {

/// Money on the ground, which credits itself when the player comes close. Once the level is won,
/// what still lies about or flies in is the player's at once, so that the win counts it as it pays:
/// it comes in afterwards only to be seen.
class Collectable : public GameModel::Actors::EffectBehaviour {
 public:
  void Describe(Engine::MemberTable& members) override;
  void OnApply() override;
  void OnRemove() override { subscriptions.Clear(); }

  void TryCollect();

 private:
  virtual void Credit(Player& finder) const = 0;
  void PayOnce();

  Engine::Injected<Player> player;
  Engine::Injected<ActorPool> actorPool;
  Engine::Injected<SoundEffectsService> soundEffectsService;
  Engine::Injected<Level> level;
  Engine::Injected<GlobalEvents> globalEvents;
  Engine::Subscriptions subscriptions;
  bool paid = false;
};

class Coin final : public Collectable {
  void Credit(Player& finder) const override;
};

/// Gems are kept for good, so the frame that picks one up saves it.
class Gem final : public Collectable {
 public:
  void Describe(Engine::MemberTable& members) override;

 private:
  void Credit(Player& finder) const override;

  Engine::Injected<GameCommands::Commands::SaveGame> saveGame;
};

/// Pulls nearby loot toward its actor, and once the level is won, from much farther away.
class CollectZone final : public GameModel::Actors::EffectBehaviour {
 public:
  void Describe(Engine::MemberTable& members) override;
  void OnApply() override;
  void OnRemove() override { subscriptions.Clear(); }

  void OnUpdate() const;
  void MaximizeRadius() { radius = 7; }

 private:
  Engine::Injected<GlobalEvents> globalEvents;
  Engine::Subscriptions subscriptions;
  float radius = 1.5F;
};

}  // namespace Runtime::Behaviours
