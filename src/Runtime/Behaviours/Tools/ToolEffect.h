#pragma once

#include <string_view>

#include "Engine/Core/TypeName.h"
#include "Engine/Data/MemberTable.h"
#include "GameModel/Actors/EffectBehaviour.h"
#include "Runtime/Services.h"

namespace Runtime::Behaviours {

/// What a tool does from the moment the player selects it until it is put away.
class ToolEffect : public GameModel::Actors::EffectBehaviour {
 public:
  void Describe(Engine::MemberTable& members) override;

 protected:
  /// Takes one from the session's inventory, if one is left.
  void UseUp(std::string_view itemId) const;
  /// Deselects the tool, which removes this effect.
  void PutAway() const;

  /// Changes the state of the player's AI.
  template <class State>
  void AimBy() const {
    AimBy(Engine::TypeName<State>());
  }

  Engine::Injected<ActorPool> actorPool;
  Engine::Injected<Configs> configs;

 private:
  void AimBy(std::string_view stateId) const;

  Engine::Injected<Player> player;
};

}  // namespace Runtime::Behaviours
