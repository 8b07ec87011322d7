#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Runtime/Services.h"

namespace Runtime::Tutorial {

class TutorialManager;
class TutorialSequence;

/// Publishes a level's sequence for as long as the level is loaded.
class TutorialRegistry final : public Engine::Component {
 public:
  void Describe(Engine::MemberTable& members) override;

 private:
  void OnWake() override;
  void OnDestroy() override;

  Engine::Ref<TutorialSequence> tutorialSequence;
  Engine::Injected<TutorialManager> tutorialManager;
};

/// Runs the level's sequence when a player who has never got past the first level presses Play. A
/// popup interrupts it, and it starts over once the popup has closed.
class TutorialStarter final : public Engine::Component {
 public:
  void Describe(Engine::MemberTable& members) override;

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnSessionStarted();

  Engine::Injected<TutorialManager> tutorialManager;
  Engine::Injected<Player> player;
  Engine::Injected<UINavigation> navigation;
  Engine::Injected<GlobalEvents> globalEvents;
  /// The sequence that has yet to be played to its end.
  Engine::Ref<TutorialSequence> due;
  Engine::Subscription sessionStarted;
  Engine::Subscription finished;
};

}  // namespace Runtime::Tutorial
