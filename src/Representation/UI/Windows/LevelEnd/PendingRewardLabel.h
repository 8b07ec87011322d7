#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Representation/UI/Services.h"

namespace Engine {
class TextLabel;
}

namespace Representation::UI::Windows {

/// Shows what a retry paid for by an advertisement pays, each time it is enabled: the level's
/// reward in each currency that it pays, with its icon, in place of the format's "{0}".
class PendingRewardLabel final : public Engine::Component {
 public:
  void UpdateView();

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnEnable() override { UpdateView(); }

  Engine::Ref<Engine::TextLabel> label;
  std::string rewardFormat = "{0}";
  Engine::Injected<Configs> configs;
  Engine::Injected<Player> player;
};

}  // namespace Representation::UI::Windows
