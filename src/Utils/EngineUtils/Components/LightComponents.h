#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class ClipPlayer;
}

namespace Utils::EngineUtils::Components {

/// Sets the ambient light in every frame, under a black sky, so that a clip can animate it.
class AmbientLight final : public Engine::Component {
 public:
  Engine::Color EquatorColor{0, 0, 0, 1};
  Engine::Color GroundColor{0, 0, 0, 1};

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnFrame() override;
};

/// Poses its object by the hour, from a clip that spans a day.
class DayNightCycle final : public Engine::Component {
 public:
  void Describe(Engine::MemberTable& members) override;

 private:
  void OnFrame() override;

  float time = 0;  ///< In hours, 0..24.
  Engine::Ref<Engine::ClipPlayer> cycle;
};

}  // namespace Utils::EngineUtils::Components
