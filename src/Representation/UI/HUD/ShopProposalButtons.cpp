/*
 * Shows a canvas group when a level refresh finishes or the player is activated, and hides it on a
 * tap or on movement. Both ways of hiding pass the same time check, and a request that comes too
 * early is dropped, not queued. Movement is polled each frame, so holding it hides the group once
 * the time is up, whereas an early tap has to be repeated.
 */
#include "Representation/UI/HUD/ShopProposalButtons.h"

#include "Engine/Canvas/Canvas.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/Input/InputData.h"
#include "Runtime/GameEvents/GlobalEvents.h"

namespace Representation::UI::HUD {

using namespace Engine;
using GameModel::InputModel;

void ShopProposalButtons::Describe(MemberTable& members) {
  members.Field("canvasGroup", canvasGroup);
  members.Field("minShowTime", minShowTime);
  members.Inject("globalEvents", globalEvents);
  members.Inject("playerInput", playerInput);
}

void ShopProposalButtons::OnWake() {
  subscriptions += globalEvents->LevelRefreshFinish.Subscribe([this] { Show(); });
  subscriptions += globalEvents->PlayerActivated.Subscribe([this] { Show(); });
  subscriptions +=
      playerInput->Trigger(InputModel::TapTrigger).InputChanged.Subscribe([this](const auto&) {
        MovementDetected();
      });
}

void ShopProposalButtons::OnFrame() {
  // The armory rebuilds the player, wounds and all: it must not stay on offer through a fight.
  if (!IsZero(playerInput->Input2D(InputModel::Movement2D).Value())) MovementDetected();
}

void ShopProposalButtons::Show() {
  if (!IsRunning()) return;
  SetShown(true);
  showTime = Time::Now();
}

void ShopProposalButtons::Hide() {
  // Shown at 10.0 with a `minShowTime` of 0.5, the group ignores a call at 10.3 and hides on one
  // at 10.5.
  if (IsRunning() && Time::Now() >= showTime + minShowTime) SetShown(false);
}

void ShopProposalButtons::SetShown(bool shown) {
  // Alpha affects only the look, so the other two must change with it, or an unseen group would
  // still catch taps.
  canvasGroup->Alpha = shown ? 1 : 0;
  canvasGroup->Interactable = shown;
  canvasGroup->BlocksRaycasts = shown;
}

}  // namespace Representation::UI::HUD
