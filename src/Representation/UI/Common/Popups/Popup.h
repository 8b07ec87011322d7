#pragma once

#include "Engine/Scene/Component.h"
#include "GameModel/UIModel/IPopup.h"
#include "Representation/UI/Common/Popups/PanelAnimation.h"

namespace Representation::UI::Common {

/// A panel that comes and goes with a pair of clips. A subclass that overrides `Describe`,
/// `OnLink`, `OnEnable` or `OnDisable` calls this class's first.
class AnimatedPanel : public Engine::Component {
 public:
  virtual Engine::Task<> Show() { return panelAnimation.Show(); }
  virtual Engine::Task<> Hide() { return panelAnimation.Hide(); }
  Engine::Task<> Toggle(bool activate) { return activate ? Show() : Hide(); }

  void Describe(Engine::MemberTable& members) override;

 protected:
  void OnLink() override { panelAnimation.Bind(Object()); }
  void OnEnable() override { panelAnimation.ActiveState = true; }
  void OnDisable() override { panelAnimation.ActiveState = false; }

  PanelAnimation panelAnimation;
};

/// A screen or popup, which navigation opens by the name of its object.
class Popup : public AnimatedPanel, public GameModel::UIModel::IPopup {
 public:
  Engine::Task<> Show() override { return AnimatedPanel::Show(); }
  Engine::Task<> Hide() override { return AnimatedPanel::Hide(); }
  bool Active() const override;
  bool Overlay() const override { return overlay; }

  void Describe(Engine::MemberTable& members) override;

 private:
  bool overlay = false;
};

/// Marks an object as a window of the interface.
class Window final : public Engine::Component {};

}  // namespace Representation::UI::Common
