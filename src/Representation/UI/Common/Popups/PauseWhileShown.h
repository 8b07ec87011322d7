#pragma once

#include "Engine/Scene/Component.h"
#include "Representation/UI/Services.h"

namespace Representation::UI::Common {

/// Holds the game still while its object is active, for a screen that covers a running level.
class PauseWhileShown final : public Engine::Component {
 public:
  void Describe(Engine::MemberTable& members) override;

 private:
  void OnEnable() override { Pause(); }
  /// Pauses are not counted, so the end of an advertisement or of slow motion would resume it.
  void OnFrame() override { Pause(); }
  void OnDisable() override;
  void Pause();

  Engine::Injected<GlobalCommands> globalCommands;
};

}  // namespace Representation::UI::Common
