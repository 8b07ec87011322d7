#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace GameModel::UIModel {
class UINavigation;
}

namespace Representation::UI::Common {

class LoadingScreen;
class Popup;

/// Hands every popup below it, and the loading screen, to the navigation.
class UIRegistryComponent final : public Engine::Component {
 public:
  /// Once, at boot.
  void RegisterPopups();

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnLink() override;

  Engine::Ref<LoadingScreen> loadingScreen;
  std::vector<Engine::Ref<Popup>> popups;
  Engine::Injected<GameModel::UIModel::UINavigation> navigation;
};

}  // namespace Representation::UI::Common
