/*
 * Looks up the player's automatic aiming state on wake and again each frame, then sends a number
 * down to each pooled frame. A frame can also place itself over an actor, by projecting the world
 * position through the camera onto the main canvas.
 */
#include "Representation/UI/HUD/TargetLockPanel/TargetLockCanvas.h"

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/TextLabel.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/Actors/AI.h"
#include "GameModel/LevelData/Level.h"
#include "Representation/ShowNumber.h"

namespace Representation::UI::HUD::TargetLockPanel {

using namespace Engine;
using namespace GameModel::Actors;

void TargetLockFrame::Describe(MemberTable& members) {
  members.Field("priorityLabel", priorityLabel);
  members.Field("anchor", anchor);
  members.Inject("playerCamera", playerCamera);
  members.Inject("mainCanvasRect", mainCanvasRect);
}

void TargetLockFrame::UpdateActor(const Actor* actor, int priority) {
  Object().SetActive(actor != nullptr);
  // The number is written even while the frame is hidden; only the position needs an actor, hence
  // the check below.
  ShowNumber(*priorityLabel, priority);
  if (actor) anchor->AnchoredPosition = GetCanvasPosition(actor->Representation->Position());
}

Vec2 TargetLockFrame::GetCanvasPosition(Vec3 worldPosition) const {
  return ProjectToCanvas(*playerCamera, *mainCanvasRect, worldPosition);
}

void TargetLockCanvas::Describe(MemberTable& members) {
  members.Inject("level", level);
  members.Inject("globalEvents", globalEvents);
}

void TargetLockCanvas::OnLink() {
  TargetFramesPool = Object().GetComponentsInChildren<TargetLockFrame>();
}

void TargetLockCanvas::UpdateFrames() {
  const auto player = level->Player();
  // The cast gives null both for a null effect and for one that is not an `AI`, so a missing
  // player, effect or type all end with `AutoAim` empty.
  const auto* ai = player ? dynamic_cast<AI*>(player->GetEffectById("PlayerAI").Get()) : nullptr;
  AutoAim = ai ? ai->States.ValueOr("AutoAim").get() : nullptr;

  int priority = 0;
  // Numbers follow the order of the pool: three frames get 1, 2 and 3 while `AutoAim` is set, and
  // 0, 0 and 0 otherwise.
  for (const auto& frame : TargetFramesPool) frame->UpdateActor(nullptr, AutoAim ? ++priority : 0);
}

}  // namespace Representation::UI::HUD::TargetLockPanel
