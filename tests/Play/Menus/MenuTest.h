#pragma once

#include <string>
#include <string_view>

#include "Engine/Canvas/TextLabel.h"
#include "Engine/Core/Errors.h"
#include "Engine/Scene/Scene.h"
#include "Representation/UI/Common/Popups/UIRegistryComponent.h"
#include "Runtime/GameUtilities/Functions/TransactionUtils.h"
#include "Support/GameTest.h"

/// The whole game, with ways to read what its screens show.
class MenuTest : public GameTest {
 protected:
  static Engine::SceneObject& Below(const Engine::SceneObject& root, std::string_view path) {
    Engine::SceneObject* found = root.Find(path);
    if (!found) Engine::ThrowMissing("object", path);
    return *found;
  }

  static Engine::SceneObject& Screens() {
    return Playtest::Service<Representation::UI::Common::UIRegistryComponent>().Object();
  }

  /// An object of the popup that is on top.
  static Engine::SceneObject& OnScreen(std::string_view path) {
    return Below(*Screens().FindChild(Playtest::TopPopup()), path);
  }
  static bool Shown(std::string_view path) { return OnScreen(path).ActiveInHierarchy(); }
  static std::string TextOf(std::string_view path) {
    return OnScreen(path).RequireComponent<Engine::TextLabel>().Text();
  }

  static int Gems() { return Data().Player.Gems()->Amount(); }
  void SetGems(int amount) { driver->Debug("Gems", std::to_string(amount)); }
  static int GemPrice(std::string_view transactionId) {
    return Playtest::Service<Runtime::TransactionUtils>().GemPrice(transactionId);
  }

  /// Long enough for an advertisement to reach its end.
  void WatchAdvertisement() { driver->Wait(4); }
  /// As soon as its close button takes a touch.
  void CloseAdvertisement() {
    driver->Wait(0.5F);
    driver->Tap("CloseAdButton");
  }
};
