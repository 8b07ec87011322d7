/*
 * Listens for Damage on its actor and answers with LightningReflexes, which is told to continue if
 * it is already running and is applied afresh otherwise.
 */
#include "Runtime/Behaviours/Health/HitReaction.h"

#include <string_view>

#include "GameModel/Actors/Actor.h"
#include "GameModel/GameConfigs/Configs.h"
#include "Runtime/Behaviours/Pickups/TimedBonuses.h"

namespace Runtime::Behaviours {

using namespace GameModel::Attributes;

void HitReaction::OnApply() {
  effectApplied = Actor->OnEffect.Subscribe([this](std::string_view id) {
    if (id == "Damage") React();
  });
}

void HitReaction::OnRemove() {
  // The effect is looked up by type, so this also ends one that something other than React has
  // applied.
  Actor->RemoveEffect<LightningReflexes>();
  effectApplied.Clear();
}

void HitReaction::React() const {
  if (const auto running = Actor->GetEffect<LightningReflexes>()) {
    running->Continue(EffectDuration);
    return;
  }
  const Sheet moment = configs->Attributes.At(GameModel::Actors::EffectId<LightningReflexes>);
  LightningReflexes_Duration(moment)->SetBaseValue(EffectDuration);
  Actor->ApplyEffect<LightningReflexes>(moment);
}

}  // namespace Runtime::Behaviours
