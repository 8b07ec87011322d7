#include "playtest/Bot/Hands.h"

#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/EventSystem.h"
#include "Engine/Core/Application.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "GameModel/LevelData/Level.h"
#include "Representation/UI/HUD/Input/AssaultInputPanel.h"
#include "Representation/UI/HUD/ToolsPanelHud/ToolPanel.h"
#include "playtest/Driver.h"

namespace Playtest {
namespace {

using namespace Engine;
using Representation::UI::HUD::Input::AssaultInputPanel;
using Representation::UI::HUD::ToolsPanelHud::ToolUI;

constexpr int Thumb = 1000;

AssaultInputPanel* InputPanelAt(Vec2 pixel) {
  const SceneObject* hit = GraphicRaycaster::Raycast(pixel);
  return hit ? hit->GetComponentInParent<AssaultInputPanel>() : nullptr;
}

}  // namespace

void Hands::Push(Vec3 direction) {
  const Vec2 screen = Application::Get().ScreenSize;
  const Vec2 rest = screen * Vec2(0.5F, 0.4F);
  const AssaultInputPanel* panel = InputPanelAt(rest);
  // The game drops a joystick whose panel was away for a moment, and only a new drag takes it up.
  if (!panel || (dragging && !panel->JoystickTriggered.Value())) return LetGo();
  if (!driver.IsDown(Thumb)) {
    if (IsZero(direction)) return;
    driver.FingerDown(Thumb, rest);
  }

  const float reach =
      panel->JoystickRange() * panel->Object().GetComponentInParent<Canvas>()->PixelsPerUnit();
  driver.FingerMove(Thumb, rest + Vec2(direction.x, direction.z) * reach);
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
  if (InputPanelAt(pixel)) {
    driver.TapAt(pixel);
    driver.Wait(0.05F);
  }
  // With a tool in hand the player neither walks nor shoots.
  const Ref<Actor> player = Service<GameModel::LevelData::Level>().Player();
  if (player && AiStateOf(*player) == "AbilityAim") TapToolSlot(use.ToolId);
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
