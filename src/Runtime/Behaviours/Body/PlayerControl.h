/*
 * Declares the effect that ties an actor's input to the game's player input for as long as it is
 * applied, with the game data injected.
 */
#pragma once

#include "Engine/Data/MemberTable.h"
#include "GameModel/Actors/EffectBehaviour.h"
#include "Runtime/Services.h"

namespace Runtime::Behaviours {

/// Puts the actor under the player's fingers.
class PlayerControl final : public GameModel::Actors::EffectBehaviour {
 public:
  void Describe(Engine::MemberTable& members) override { members.Inject("gameData", gameData); }
  void OnApply() override;
  void OnRemove() override;

 private:
  Engine::Injected<GameData> gameData;
};

}  // namespace Runtime::Behaviours
