#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Drawable.h"
#include "Representation/Gameplay/ActorView.h"

namespace Representation::Gameplay::Transparency {

/// Fades all that is drawn on and below its object toward an alpha and a dither colour.
class AssaultMeshTransparencyComponent final : public Engine::Component {
 public:
  float Alpha = 1;
  Engine::Color DitherColor{0, 1, 0, 1};

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnLink() override;
  void OnStart() override;
  void OnFrame() override;

  void Show();

  float oldAlpha = 1;
  Engine::Color oldDitherColor{0};
  std::vector<Engine::Ref<Engine::Drawable>> childRenderers;
};

/// Makes the actor the more see-through the harder it is to see, but never hard to find.
class ActorTransparency final : public ActorView {
 private:
  void OnLink() override;
  void OnFrame() override;

  std::vector<Engine::Ref<AssaultMeshTransparencyComponent>> transparencyComponents;
};

}  // namespace Representation::Gameplay::Transparency
