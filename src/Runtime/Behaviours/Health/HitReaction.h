#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Data/MemberTable.h"
#include "GameModel/Actors/EffectBehaviour.h"
#include "Runtime/Services.h"

namespace Runtime::Behaviours {

/// Every hit that the actor takes buys it a moment of slow motion.
class HitReaction final : public GameModel::Actors::EffectBehaviour {
 public:
  void Describe(Engine::MemberTable& members) override { members.Inject("configs", configs); }
  void OnApply() override;
  void OnRemove() override;

 private:
  /// In game time, so it feels four times as long.
  static constexpr float EffectDuration = 0.2F;

  void React() const;

  Engine::Injected<Configs> configs;
  Engine::Subscription effectApplied;
};

}  // namespace Runtime::Behaviours
