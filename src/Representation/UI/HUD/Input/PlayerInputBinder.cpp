/*
 * Connects the channels of the player's input to the panel and the optional keyboard source on
 * waking, and disconnects them on destruction. Both go through the same list of links, so a link
 * added there is also undone.
 */
#include "Representation/UI/HUD/Input/PlayerInputBinder.h"

#include "Engine/Canvas/Canvas.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/Game/GameData.h"
#include "Representation/UI/HUD/Input/AssaultInputPanel.h"
#include "Representation/UI/HUD/Input/AssaultPcInput.h"

namespace Representation::UI::HUD::Input {

using namespace Engine;
using GameModel::InputModel;

void PlayerInputBinder::Describe(MemberTable& members) {
  members.Field("infoHudGroup", infoHudGroup);
  members.Inject("gameData", gameData);
}

void PlayerInputBinder::ForEachLink(auto action) {
  const GameModel::InputData& input = gameData->PlayerInput;
  // Movement has up to two sources on one channel; the keyboard's is left out when its component
  // is absent.
  if (assaultPcInput) action(input.Input2D(InputModel::Movement2D), assaultPcInput->Joystick);
  action(input.Input2D(InputModel::Movement2D), inputPanel->Joystick);
  action(input.Input2D(InputModel::AimPosition2D), inputPanel->Tap);
  action(input.Trigger(InputModel::TapTrigger), inputPanel->TapTriggered);
}

void PlayerInputBinder::OnLink() {
  inputPanel = Object().RequireComponent<AssaultInputPanel>();
  assaultPcInput = Object().GetComponent<AssaultPcInput>();
}

void PlayerInputBinder::OnWake() {
  ForEachLink([](auto& channel, auto& source) { channel.ConnectTo(source); });
}

void PlayerInputBinder::OnDestroy() {
  // Without the game data there are no channels to disconnect from.
  if (gameData) ForEachLink([](auto& channel, auto& source) { channel.DisconnectFrom(source); });
}

void PlayerInputBinder::OnFrame() {
  // This looks at the touch stick alone, so steering by keyboard leaves the group blocking
  // touches.
  infoHudGroup->BlocksRaycasts = inputPanel->Joystick.Value() == Vec2(0);
}

}  // namespace Representation::UI::HUD::Input
