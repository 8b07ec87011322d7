#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/OrderedMap.h"
#include "GameModel/Actors/EffectBehaviour.h"
#include "Utils/EngineUtils/Extensions/TransformExtensions.h"

namespace GameModel::Actors {

/// One state of an `AI`. It runs from `OnApply` to `OnRemove`, as often as the AI enters it.
class StateEffectBehaviour : public EffectBehaviour {
 public:
  /// The actor is less than a metre from the target.
  bool InProximity(Utils::EngineUtils::Extensions::Place target) const;

  Engine::Event<std::string_view> StateChange;

 protected:
  /// This state has ended, and the next begun, when the call returns. Unheard during `OnApply`.
  void ChangeState(std::string_view stateId) const { StateChange.Raise(stateId); }
};

/// An effect that owns further effects, its states, and runs one of them at a time.
class AI : public EffectBehaviour {
 public:
  /// Empty after a change to an unknown id. A stopped AI keeps its last state here.
  Engine::Ref<StateEffectBehaviour> RunningState() const { return runningState.get(); }

  /// Ends the running state and enters the named one, even if it is the same. A blank id stops the
  /// AI: every state is ended, and changes are ignored until the next `Start`.
  void ChangeState(std::string_view stateId);

  Engine::OrderedMap<std::string, std::shared_ptr<StateEffectBehaviour>> States;

 protected:
  /// For `OnApply`, once `States` is filled: enters the first state.
  void Start(std::string_view stateId);

 private:
  std::shared_ptr<StateEffectBehaviour> runningState;
  Engine::Subscription stateChange;
  bool stopped = false;
};

}  // namespace GameModel::Actors
