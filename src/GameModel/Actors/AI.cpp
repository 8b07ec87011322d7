/*
 * Switches an actor between states: the old one is removed, the new one applied, and its requests
 * for a change lead back into `ChangeState`.
 */
#include "GameModel/Actors/AI.h"

#include "Engine/Scene/Transform.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace GameModel::Actors {

bool StateEffectBehaviour::InProximity(Utils::EngineUtils::Extensions::Place target) const {
  return Utils::EngineUtils::Extensions::TransformExtensions::InProximity(Transform(), target, 1);
}

void AI::Start(std::string_view stateId) {
  stopped = false;
  ChangeState(stateId);
}

void AI::ChangeState(std::string_view stateId) {
  if (stopped) return;
  const bool stopping = Utils::StringExtensions::StringUtils::Trim(stateId).empty();
  stopped = stopping;

  // Cut before `OnRemove`, so that a change raised by the parting state goes unheard.
  stateChange.Clear();
  if (runningState) runningState->OnRemove();

  if (stopping) {
    // The running state is told a second time here.
    for (const auto& [id, state] : States) state->OnRemove();
  }
  // The parting state may have taken the AI with it.
  if (stopped) return;

  const auto next = runningState = States.ValueOr(stateId);
  if (!next) return;
  next->OnApply();
  // `OnApply` may itself have changed or stopped the AI.
  if (stopped || runningState != next) return;
  stateChange = next->StateChange.Subscribe([this](std::string_view id) { ChangeState(id); });
}

}  // namespace GameModel::Actors
