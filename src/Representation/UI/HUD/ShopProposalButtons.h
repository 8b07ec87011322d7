#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Representation/UI/HUD/HudUtils.h"

namespace GameModel {
class InputData;
}

namespace Representation::UI::HUD {

/// Offers the shops at the start of each level, until the player taps the ground or sets off.
class ShopProposalButtons final : public Engine::Component {
 public:
  void Show();
  /// Ignored just after `Show`, so that a late tap on the last screen does not dismiss the offer.
  void Hide();
  void MovementDetected() { Hide(); }

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnDestroy() override { subscriptions.Clear(); }
  void SetShown(bool shown);

  Engine::Ref<Engine::CanvasGroup> canvasGroup;
  float minShowTime = 0.5F;
  Engine::Injected<GlobalEvents> globalEvents;
  Engine::Injected<GameModel::InputData> playerInput;
  float showTime = 0;
  Engine::Subscriptions subscriptions;
};

}  // namespace Representation::UI::HUD
