#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class InputAction;
class RectTransform;
}  // namespace Engine

namespace Runtime::Tutorial {

class TutorialSequence;
class TutorialTarget;

/// Knows what the tutorial can point at, and tells whether a press fell on the current target.
class TutorialManager final : public Engine::Component {
 public:
  /// Empty in a level that teaches nothing.
  Engine::Ref<TutorialSequence> LevelTutorial;
  Engine::Ref<TutorialTarget> CurrentTarget;

  /// Raised as the finger comes down, once for each press.
  Engine::Event<> TapInZone;
  Engine::Event<> TapOutsideZone;

  /// It replaces an earlier target of the same id.
  void RegisterTarget(TutorialTarget& target);
  void RemoveTarget(const TutorialTarget& target);
  /// An unknown id changes nothing, with a warning.
  void SetCurrentTarget(std::string_view targetId);
  /// Empty for an unknown id.
  Engine::Ref<TutorialTarget> GetTarget(std::string_view targetId) const;
  void CheckTapZone();

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnWake() override;
  void OnFrame() override;

  Engine::Injected<Engine::RectTransform> mainCanvasRect;
  Engine::OrderedMap<std::string, Engine::Ref<TutorialTarget>> tutorialTargets;
  const Engine::InputAction* click = nullptr;
  const Engine::InputAction* point = nullptr;
  bool isHolding = false;
};

}  // namespace Runtime::Tutorial
