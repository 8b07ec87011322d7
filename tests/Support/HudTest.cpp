/*
 * Puts the HUD and the tutorial on one canvas over an arena and drives them by touch. The
 * constructor builds the canvas and the arena, and StartLevel then adds the player. Each touch
 * helper passes an event to the input and runs frames, so that the interface has reacted by the
 * time the test looks.
 */
#include "Support/HudTest.h"

#include "Engine/Canvas/EventSystem.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/TextLabel.h"
#include "Engine/Input/Input.h"
#include "Runtime/Tutorial/TutorialManager.h"
#include "Runtime/Tutorial/TutorialUI.h"
#include "Utils/LightweightDI/DI.h"

using namespace Engine;

HudTest::HudTest() {
  SceneObject& canvas = Spawn(R"(
name: Canvas
active: false
Canvas: {}
RectTransform: {}
GraphicRaycaster: {}
EventSystem: {}
children: [{template: Hud}, {template: Tutorial}])");
  auto& services = Utils::LightweightDI::DI::Default();
  // The canvas is still inactive here and is switched on only once these three are in the
  // container.
  services.RegisterService(Get<RectTransform>("Canvas"));
  services.RegisterService(Get<Runtime::Tutorial::TutorialManager>("Tutorial"));
  services.RegisterService(Get<TutorialUI>("Tutorial"));
  canvas.SetActive(true);
  LoadArena();
  RunFrames(2);
}

HudTest::Actor& HudTest::StartLevel() {
  Actor& hero = SpawnPlayer();
  events.LevelRefreshFinish.Raise();
  commands.ActivatePlayer->Execute(false);
  RunFrames(2);
  return hero;
}

void HudTest::Press(Vec2 pixel, int finger) {
  Input::Get().FingerDown(finger, pixel);
  RunFrames();
}

void HudTest::Drag(Vec2 pixel, int finger) {
  Input::Get().FingerMove(finger, pixel);
  RunFrames();
}

void HudTest::Lift(int finger) {
  Input::Get().FingerUp(finger);
  RunFrames();
}

void HudTest::Tap(Vec2 pixel, int finger) {
  Press(pixel, finger);
  Lift(finger);
}

void HudTest::Tap(std::string_view path, int finger) {
  // Aims at the centre of the area that the raycaster reports as reachable, not of the whole
  // rectangle. A failed assertion leaves only this helper, so the test itself goes on without the
  // tap.
  const auto area = GraphicRaycaster::ReachableRect(Object(path));
  ASSERT_TRUE(area) << path << " cannot be reached";
  Tap(area->Center(), finger);
}

const std::string& HudTest::TextOf(std::string_view path) { return Get<TextLabel>(path).Text(); }
