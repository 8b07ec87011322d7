#pragma once

#include "Engine/Core/Event.h"
#include "Representation/UI/Common/Popups/Popup.h"
#include "Representation/UI/Services.h"

namespace Representation::UI::Windows::Weapon {

/// The armory, which sells kit for the run under way. Its way back to the main screen is hidden
/// unless the main screen offers it.
class WeaponsScreen final : public Common::Popup {
 public:
  /// Shows the way back until something is bought: going back starts a new session, and the kit
  /// of the run would go with the old one. So a run that carries kit from before shows none.
  void OfferWayBack();

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowWayBack(bool shown);

  /// Optional.
  Engine::Ref<Engine::SceneObject> wayBack;
  Engine::Injected<Player> player;
  Engine::Injected<RunKitUtils> runKitUtils;
  Engine::Subscription bought;
};

}  // namespace Representation::UI::Windows::Weapon
