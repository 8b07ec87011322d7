#pragma once

#include <cstdint>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Runtime/Services.h"
#include "Runtime/Tutorial/TutorialSequence.h"

class TutorialUI;

namespace Runtime::Tutorial {

class TutorialManager;

/// A step that waits for the player, but not for ever, and not while they are being shot at.
class WaitingStep : public TutorialStep {
 public:
  void StartStep() final;
  void StopStep() final;

  void Describe(Engine::MemberTable& members) override;

 protected:
  virtual void Begin() = 0;
  /// Asked once a frame while the step runs.
  virtual bool IsOver() = 0;
  virtual void CleanUp() {}
  void Finish();

  Engine::Injected<TutorialUI> tutorialUI;
  Engine::Injected<Level> level;
  /// They end with the step.
  Engine::Subscriptions subscriptions;

 private:
  void OnFrame() final;

  /// Seconds after which it ends anyway.
  float patience = 6;
  bool running = false;
  float deadline = 0;
};

/// Darkens all but a target, and waits for a tap on it. One that cannot be tapped is passed over.
class TapTutorialTarget final : public WaitingStep {
 public:
  /// May be empty.
  std::string StepText;
  std::string TutorialTargetId;

  void Describe(Engine::MemberTable& members) override;

 private:
  void Begin() override;
  bool IsOver() override;

  Engine::Injected<TutorialManager> tutorialManager;
};

/// Takes no new touches until the player has stopped moving and shooting.
class WaitForFinishInput final : public WaitingStep {
 private:
  void Begin() override;
  bool IsOver() override;

  std::int64_t startFrame = 0;
};

/// Blocks nothing, and waits for the player to walk some way, by whatever means.
class WaitForWalk final : public WaitingStep {
 public:
  std::string StepText;

  void Describe(Engine::MemberTable& members) override;

 private:
  void Begin() override;
  bool IsOver() override;
  void CleanUp() override;
  Engine::Vec3 PlayerPosition() const;

  /// In metres from where the step began.
  float distance = 2;
  /// Shown while the step runs.
  Engine::Ref<Engine::SceneObject> illustration;
  Engine::Vec3 start{0};
};

}  // namespace Runtime::Tutorial
