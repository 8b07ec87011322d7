#pragma once

#include <string_view>

#include "Engine/Core/Event.h"
#include "GameModel/Actors/EffectBehaviour.h"
#include "Runtime/Services.h"

namespace Runtime::Behaviours {

/// When its actor dies, pays a little at once and scatters the rest of the bounty as coins.
class BountyOnDeath final : public GameModel::Actors::EffectBehaviour {
 public:
  void Describe(Engine::MemberTable& members) override;
  void OnApply() override;
  void OnRemove() override { effectApplied.Clear(); }

  void CheckDeath(std::string_view effectId);

 private:
  void Drop(std::string_view typeId) const;

  Engine::Injected<SoundEffectsService> sound;
  Engine::Injected<ActorPool> actorPool;
  Engine::Injected<Player> player;
  Engine::Injected<Configs> configs;
  Engine::Injected<Level> level;
  Engine::Subscription effectApplied;
};

}  // namespace Runtime::Behaviours
