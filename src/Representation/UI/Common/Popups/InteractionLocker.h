#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class CanvasGroup;
}

namespace Representation::UI::Common {

/// A shield over a panel that swallows touches while it is locked.
class InteractionLocker final : public Engine::Component {
 public:
  bool Locked() const;
  void SetLocked(bool locked);

 private:
  void OnLink() override;

  Engine::Ref<Engine::CanvasGroup> canvasGroup;
};

}  // namespace Representation::UI::Common
