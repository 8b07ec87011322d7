#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Task.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Button;
}

namespace Representation::UI::Common {

/// Runs a flow when the button on its object is tapped. A tap that comes while the flow is still
/// under way is dropped, so that nothing is paid or started twice.
class FlowButton : public Engine::Component {
 public:
  /// Starts the flow and returns.
  void OnClick();

 protected:
  virtual Engine::Task<> Run() = 0;

  void OnLink() override;
  void OnWake() override;
  void OnDestroy() override { clicked.Clear(); }

  Engine::Ref<Engine::Button> button;

 private:
  Engine::Task<> flow;
  Engine::Subscription clicked;
};

}  // namespace Representation::UI::Common
