#pragma once

#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Task.h"

namespace Engine {
class ClipPlayer;
class SceneObject;
}  // namespace Engine

namespace Representation::UI::Common {

class InteractionLocker;

/// Shows and hides one panel. Its object is on from the start of a show to the end of a hide.
/// Calls may overlap: each stops the other's clip, and the last one decides.
class PanelAnimation final : public Engine::Tracked {
 public:
  /// Takes the object's clip player, if it has one, and its first clips that are named like
  /// "Show" and "Hide". With no player, every change is immediate.
  void Bind(Engine::SceneObject& object);

  /// Each completes at once when the panel is already in that state, or on its way there.
  Engine::Task<> Show();
  Engine::Task<> Hide();
  Engine::Task<> Toggle(bool activate) { return activate ? Show() : Hide(); }

  void ApplyActiveState() const;

  bool Locked() const;
  void SetLocked(bool locked) const;

  /// Optional. It is locked while the panel hides, so that no button is pressed on its way out.
  Engine::Ref<InteractionLocker> Locker;
  std::string ShowAnimationName;
  std::string HideAnimationName;
  /// The state that the panel is in or moving to.
  bool ActiveState = false;

 private:
  void BeginChange(bool activate);

  Engine::Ref<Engine::SceneObject> panel;
  Engine::Ref<Engine::ClipPlayer> clipPlayer;
};

}  // namespace Representation::UI::Common
