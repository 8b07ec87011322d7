#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Representation/UI/Services.h"

namespace Engine {
class TextLabel;
}

namespace Representation::UI::Common {

/// Shows which level of the session is up.
class LevelLabel final : public Engine::Component {
 public:
  void Describe(Engine::MemberTable& members) override;

 private:
  void OnFrame() override;

  Engine::Ref<Engine::TextLabel> text;
  Engine::Injected<Player> player;
};

/// Shows the picture, the number and the name of the current stage.
class StageController final : public Engine::Component {
 public:
  /// Throws for a stage that has no picture.
  void SetState();

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnStart() override { SetState(); }
  void OnFrame() override { SetState(); }

  /// One picture for each stage, in order.
  std::vector<Engine::Ref<Engine::SceneObject>> stages;
  Engine::Ref<Engine::TextLabel> label;
  Engine::Ref<Engine::TextLabel> labelLevelName;
  Engine::Injected<Player> player;
};

}  // namespace Representation::UI::Common
