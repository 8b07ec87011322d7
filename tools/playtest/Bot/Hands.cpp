/*
 * Turns decisions into touches. One thumb is held down across frames as the joystick, while tools
 * and tutorial targets get short taps. The thumb is lifted before those taps, and the next Push
 * puts it down again. Raycasts tell which part of the interface lies under a pixel, so that a
 * touch goes out just where it would be taken.
 */
#include "playtest/Bot/Hands.h"

#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/EventSystem.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Core/Application.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "GameModel/Actors/Actor.h"
#include "Representation/UI/HUD/Input/AssaultInputPanel.h"
#include "Representation/UI/HUD/ToolsPanelHud/ToolPanel.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"
#include "Runtime/Tutorial/TutorialManager.h"
#include "Runtime/Tutorial/TutorialTarget.h"
#include "Runtime/Tutorial/TutorialUI.h"
#include "playtest/Driver.h"

namespace Playtest {
namespace {

using namespace Engine;
using Representation::UI::HUD::Input::AssaultInputPanel;
using Representation::UI::HUD::ToolsPanelHud::ToolUI;

constexpr int Thumb = 1000;

Vec2 ThumbRest() { return Application::Get().ScreenSize * Vec2(0.5F, 0.4F); }

const Canvas& MainCanvas() { return Service<RectTransform>().Object().RequireComponent<Canvas>(); }

AssaultInputPanel* InputPanelAt(Vec2 pixel) {
  const SceneObject* hit = GraphicRaycaster::Raycast(pixel);
  return hit ? hit->GetComponentInParent<AssaultInputPanel>() : nullptr;
}

}  // namespace

void Hands::Push(Vec3 direction) {
  const Vec2 rest = ThumbRest();
  const AssaultInputPanel* panel = InputPanelAt(rest);
  // The game drops a joystick whose panel was away for a moment, and only a new drag takes it up.
  if (!panel || (dragging && !panel->JoystickTriggered.Value())) return LetGo();
  if (!driver.IsDown(Thumb)) {
    // A push of no length starts no touch, but it does bring a thumb that is already down back to
    // its rest.
    if (IsZero(direction)) return;
    driver.FingerDown(Thumb, rest);
  }

  // A direction of length 1 goes to the joystick's full range, a shorter one part of the way: with
  // a range of 100 units, 2 pixels to the unit and a pace of 0.6, the thumb moves 120 pixels.
  const float reach = panel->JoystickRange() * MainCanvas().PixelsPerUnit();
  driver.FingerMove(Thumb, rest + Vec2(direction.x, direction.z) * reach);
  // Set after the first move, because the panel cannot be expected to have the joystick triggered
  // before it.
  dragging = true;
}

void Hands::LetGo() {
  if (driver.IsDown(Thumb)) driver.FingerUp(Thumb);
  dragging = false;
}

void Hands::Use(const ToolUse& use) {
  // While the joystick is held, the rest of the screen takes no taps.
  LetGo();
  driver.Wait(0.05F);
  if (!TapToolSlot(use.ToolId) || !use.Target) return;

  const Vec2 pixel = Service<Camera>().WorldToScreenPoint(*use.Target);
  // A target that is not under the input panel gets no tap. If the tool stays in hand, PutToolAway
  // deals with it in a later turn.
  if (!InputPanelAt(pixel)) return;
  driver.TapAt(pixel);
  driver.Wait(0.05F);
}

bool Hands::PutToolAway(const Actor& player) {
  const auto loadout = player.GetEffect<Runtime::Behaviours::Loadout>();
  if (!loadout || !loadout->ActiveTool()) return false;
  LetGo();
  driver.RunFrame();
  // Tested again, as the loadout may have gone in the frame that has just run.
  return loadout && TapToolSlot(loadout->ActiveToolId);
}

bool Hands::FollowTutorial() {
  // The tutorial counts as in the way when its interface covers the spot where the thumb would
  // rest.
  const SceneObject* hit = GraphicRaycaster::Raycast(ThumbRest());
  if (!hit || !hit->GetComponentInParent<TutorialUI>()) return false;
  LetGo();
  driver.Wait(0.5F);
  const auto target = Service<Runtime::Tutorial::TutorialManager>().CurrentTarget;
  if (target && target->CanBeTapped()) {
    driver.TapAt(MainCanvas().ToScreen()(target->GetCanvasPosition()));
  }
  // True even when nothing was tapped, so that the bot does not go on to push the joystick in this
  // turn.
  return true;
}

bool Hands::TapToolSlot(const std::string& toolId) {
  for (const auto& [control, area] : GraphicRaycaster::FindTappable()) {
    const auto* slot = control->Object().GetComponentInParent<ToolUI>();
    if (!slot || slot->ToolId != toolId) continue;
    driver.TapAt(area.Center());
    return true;
  }
  return false;
}

}  // namespace Playtest
