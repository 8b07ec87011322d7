#pragma once

#include "Representation/UI/Common/Popups/Popup.h"

namespace Representation::UI::Windows::Weapon {

/// The armory, which sells kit for the run under way. Its way back to the main screen is hidden
/// unless the main screen offers it; inside a run, the way back is the way into the level.
class WeaponsScreen final : public Common::Popup {
 public:
  /// Shows the way back to the main screen, also once something is bought: the kit comes with the
  /// next run.
  void OfferWayBack();

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnEnable() override;
  void ShowWayBack(bool shown);

  /// Optional.
  Engine::Ref<Engine::SceneObject> wayBack;
};

}  // namespace Representation::UI::Windows::Weapon
