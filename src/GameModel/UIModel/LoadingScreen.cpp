/*
 * Switches its whole object on or off without animation; `Active` asks about the hierarchy, so
 * parents count too.
 */
#include "GameModel/UIModel/LoadingScreen.h"

#include "Engine/Scene/Scene.h"

namespace Representation::UI::Common {

Engine::Task<> LoadingScreen::Show() {
  Object().SetActive(true);
  co_return;
}

Engine::Task<> LoadingScreen::Hide() {
  Object().SetActive(false);
  co_return;
}

bool LoadingScreen::Active() const { return Object().ActiveInHierarchy(); }

}  // namespace Representation::UI::Common
