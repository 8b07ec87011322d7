#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Representation/UI/Services.h"

namespace Engine {
class SceneObject;
class TextLabel;
}  // namespace Engine

namespace Representation::UI::Windows {

/// Shows what a retry paid for by an advertisement pays, each time it is enabled: the level's
/// reward in each currency that it pays, with its icon, in place of the format's "{0}". A level
/// that pays nothing has no such retry to offer, and hides `offer`, so that the label sits on an
/// object that stays shown.
class PendingRewardLabel final : public Engine::Component {
 public:
  void UpdateView();

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnEnable() override { UpdateView(); }

  Engine::Ref<Engine::TextLabel> label;
  std::string rewardFormat = "{0}";
  /// Optional: the button that makes the offer.
  Engine::Ref<Engine::SceneObject> offer;
  Engine::Injected<Configs> configs;
  Engine::Injected<Player> player;
};

}  // namespace Representation::UI::Windows
