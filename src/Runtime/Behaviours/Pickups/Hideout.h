#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/OrderedMap.h"
#include "GameModel/Actors/EffectBehaviour.h"

namespace Engine {
class Collider;
}

namespace Runtime::Behaviours {

/// A bush: whoever stands in its trigger is harder to see. Hideouts of one type do not add up.
class Hideout final : public GameModel::Actors::EffectBehaviour {
 public:
  void OnApply() override;
  void OnRemove() override;

 private:
  using Visitor = GameModel::Actors::Actor;

  void Trigger(Engine::Collider& other);
  void ExitTrigger(Engine::Collider& other);
  /// Every frame, since leaving a neighbouring hideout takes their common cover away.
  void CoverEveryone();
  /// False when the actor is gone or has no visibility to lower.
  bool SetCover(const Visitor* visitor, float cover) const;

  GameModel::Attributes::FloatHandle visibilityPenalty;
  Engine::OrderedMap<std::string, Engine::Ref<Visitor>> actorsInside;
  Engine::Subscriptions subscriptions;
};

}  // namespace Runtime::Behaviours
