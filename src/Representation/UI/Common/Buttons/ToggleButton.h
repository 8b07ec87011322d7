#pragma once

#include "Representation/UI/Common/Buttons/FlowButton.h"

namespace Engine {
class Image;
}

namespace Representation::UI::Common {

/// A button with two states, each with a picture.
class ToggleButton : public FlowButton {
 public:
  void TriggerToggle();

  void Describe(Engine::MemberTable& members) override;

  bool Toggled = false;

 protected:
  virtual void ToggleAction(bool toggled) = 0;

 private:
  Engine::Task<> Run() override;
  void OnFrame() override;

  Engine::Ref<Engine::Image> toggleOn;
  Engine::Ref<Engine::Image> toggleOff;
};

}  // namespace Representation::UI::Common
