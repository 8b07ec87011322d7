#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Task.h"
#include "Engine/Core/TypeName.h"
#include "GameModel/UIModel/IPopup.h"
#include "GameModel/UIModel/LoadingScreen.h"

namespace Engine {
class CanvasGroup;
}

namespace GameModel::UIModel {

/// Knows every popup by name and keeps the stack of the open ones; also swaps the level scenes.
class UINavigation final : public Engine::Tracked {
 public:
  /// A later popup of the same name replaces the earlier.
  void RegisterPopup(std::string_view name, Engine::Ref<IPopup> popup);

  /// Empty when there is none.
  Engine::Ref<IPopup> GetPopup(std::string_view id) const { return popupMap.ValueOr(id); }

  /// The popup that bears its class's name; empty when there is none.
  template <class Popup>
  Engine::Ref<Popup> GetPopup() const {
    return dynamic_cast<Popup*>(GetPopup(Engine::TypeName<Popup>()).Get());
  }

  bool AnyPopupOpen() const { return !popupStack.empty(); }
  /// The id on top, or the empty text. Good until the stack changes.
  std::string_view LastPopup() const;

  /// Hides the popup on top, unless the new one is an overlay, while showing the new one. One that
  /// is open already stays where it is. An unknown id fails the task and changes nothing.
  Engine::Task<> OpenPopup(std::string id);
  /// Takes the top off the stack at once, hides it, and then shows what is on top by then.
  Engine::Task<> Back();

  /// Each has changed the stack by the time it returns.
  void CloseAllPopups();
  Engine::Task<> CloseAllPopupsAsync();
  void CloseAllExceptLast();

  /// Adds a scene to the loaded ones, and yields its id.
  Engine::Task<std::string> LoadScene(std::string sceneId);
  /// Unloads every scene whose name lacks "Entry".
  Engine::Task<> UnloadLevels();

  Engine::Ref<Representation::UI::Common::LoadingScreen> LoadingScreen;
  Engine::Ref<Engine::CanvasGroup> InfoHudGroup;

 private:
  IPopup& Top() const { return *popupMap.At(popupStack.back()); }

  Engine::OrderedMap<std::string, Engine::Ref<IPopup>> popupMap;
  std::vector<std::string> popupStack;
};

}  // namespace GameModel::UIModel
