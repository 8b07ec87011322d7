#pragma once

#include "Engine/Scene/Component.h"
#include "Representation/UI/Services.h"

namespace Representation::UI::Common {

/// Holds the game still while its object is active, for a screen or panel that covers a running
/// level. Several may be shown at once: the game goes on only when the last of them goes.
class PauseWhileShown final : public Engine::Component {
 public:
  /// Whether one holds the game now. One that is closing no longer counts.
  static bool AnyShown();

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
