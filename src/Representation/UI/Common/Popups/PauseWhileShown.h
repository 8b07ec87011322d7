#pragma once

#include "Engine/Scene/Component.h"
#include "Representation/UI/Services.h"

namespace Representation::UI::Common {

/// Holds the level still while its object is active, for a screen, a panel or a tutorial step that
/// covers a running level and takes its touches. Holds are counted: the level goes on, at the speed
/// that it had, when the last of them goes.
class PauseWhileShown final : public Engine::Component {
 public:
  void Describe(Engine::MemberTable& members) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Engine::Injected<GlobalCommands> globalCommands;
};

}  // namespace Representation::UI::Common
