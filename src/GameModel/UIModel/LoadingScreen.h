#pragma once

#include "Engine/Core/Task.h"
#include "Engine/Scene/Component.h"

namespace Representation::UI::Common {

/// The overlay that covers a change of level. It comes and goes at once.
class LoadingScreen final : public Engine::Component {
 public:
  Engine::Task<> Show();
  Engine::Task<> Hide();
  bool Active() const;
};

}  // namespace Representation::UI::Common
