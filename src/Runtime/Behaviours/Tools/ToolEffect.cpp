/*
 * Gives tools their shared steps: spending an item, deselecting the tool and switching the
 * player's AI state. The last two look up effects on the actor, so it needs a Loadout and a
 * PlayerAI.
 */
#include "Runtime/Behaviours/Tools/ToolEffect.h"

#include "GameModel/Actors/Actor.h"
#include "GameModel/PlayerData/Player.h"
#include "Runtime/Behaviours/AIStates/PlayerAI.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"

namespace Runtime::Behaviours {

void ToolEffect::Describe(Engine::MemberTable& members) {
  members.Inject("player", player);
  members.Inject("actorPool", actorPool);
  members.Inject("configs", configs);
}

void ToolEffect::UseUp(std::string_view itemId) const {
  player->SessionInventory.RemoveItem(itemId, 1);
}

// An empty id stands for no tool.
void ToolEffect::PutAway() const { Actor->GetEffect<Loadout>()->SwitchTool(""); }

void ToolEffect::AimBy(std::string_view stateId) const {
  Actor->GetEffect<PlayerAI>()->ChangeState(stateId);
}

}  // namespace Runtime::Behaviours
