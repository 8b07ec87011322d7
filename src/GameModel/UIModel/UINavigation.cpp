/*
 * Opens and closes popups on a stack of names, looked up in `popupMap`, and loads and unloads
 * scenes. The stack changes before an animation is awaited, so calls may overlap, and each works
 * from the stack as it finds it.
 */
#include "GameModel/UIModel/UINavigation.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/Waits.h"
#include "Engine/Scene/Scenes.h"

namespace GameModel::UIModel {

using namespace Engine;

void UINavigation::RegisterPopup(std::string_view name, Ref<IPopup> popup) {
  popupMap.Set(name, std::move(popup));
  Log::Info(fmt::format("Popup Registered:{}", name));
}

std::string_view UINavigation::LastPopup() const {
  return AnyPopupOpen() ? std::string_view(popupStack.back()) : std::string_view();
}

Task<> UINavigation::OpenPopup(std::string id) {
  if (std::ranges::count(popupStack, id) > 0) {
    // Asking again for the popup on top is ignored silently; only one further down earns the
    // warning.
    if (id != LastPopup()) Log::Warning("Trying to open already open popup");
    co_return;
  }
  IPopup& popup = *popupMap.At(id);
  if (AnyPopupOpen() && !popup.Overlay()) Top().Hide().Forget();
  popupStack.push_back(std::move(id));
  co_await popup.Show();
}

Task<> UINavigation::Back() {
  if (!AnyPopupOpen()) co_return;
  const Ref<IPopup> closing = popupMap.At(popupStack.back());
  popupStack.pop_back();
  co_await closing->Hide();
  // Looked at after the wait: with A, B and C open, a second `Back` while C is hiding has taken
  // off B, so A is shown here.
  if (AnyPopupOpen()) co_await Top().Show();
}

void UINavigation::CloseAllPopups() {
  while (AnyPopupOpen()) Back().Forget();
}

Task<> UINavigation::CloseAllPopupsAsync() {
  // `Back` pops before it first waits, so each call shortens the stack and the loop ends.
  std::vector<Task<>> closing;
  while (AnyPopupOpen()) closing.push_back(Back());
  return WhenAll(std::move(closing));
}

void UINavigation::CloseAllExceptLast() {
  while (popupStack.size() > 1) Back().Forget();
}

Task<std::string> UINavigation::LoadScene(std::string sceneId) {
  co_await Scenes::LoadAsync(sceneId);
  co_return sceneId;
}

Task<> UINavigation::UnloadLevels() {
  std::vector<Task<>> unloading;
  for (const std::string& name : Scenes::LoadedNames()) {
    if (name.find("Entry") != std::string::npos) continue;
    Log::Info("Unloading scene: " + name);
    unloading.push_back(Scenes::UnloadAsync(name));
  }
  return WhenAll(std::move(unloading));
}

}  // namespace GameModel::UIModel
