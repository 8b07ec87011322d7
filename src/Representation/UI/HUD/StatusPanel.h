#pragma once

#include <string>
#include <vector>

#include "Engine/Canvas/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Representation/UI/HUD/HudUtils.h"

namespace Runtime::Behaviours {
class IStatus;
}

namespace Representation::UI::HUD {

/// One timed bonus, with the seconds that it has left.
class StatusUI final : public Engine::Component {
 public:
  Engine::Ref<Runtime::Behaviours::IStatus> ObservedStatus;

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnFrame() override;

  Engine::SpriteAtlas statusPanelAtlas;
  Engine::Ref<Engine::Image> statusPanelImage;
  Engine::Ref<Engine::TextLabel> statusDuration;
};

/// Gives each timed bonus that an actor runs one of the elements below it.
class StatusPanel final : public Engine::Component {
 public:
  void Describe(Engine::MemberTable& members) override;

 private:
  void OnLink() override;
  void OnFrame() override;

  std::string actorID;
  Engine::Injected<Level> level;
  std::vector<Engine::Ref<StatusUI>> statusElements;
  /// Kept between frames for its memory alone.
  std::vector<Engine::Ref<Runtime::Behaviours::IStatus>> statuses;
};

}  // namespace Representation::UI::HUD
