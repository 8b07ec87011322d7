#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Runtime::Tutorial {

/// One thing that the tutorial waits for. It must not finish inside its own `StartStep`.
class TutorialStep : public Engine::Component {
 public:
  Engine::Event<> Finished;

  const std::string& StepId() const { return Name(); }

  virtual void StartStep() = 0;
  /// Leaves the screen as it found it, without finishing. Harmless when the step is idle.
  virtual void StopStep() = 0;
  void EndStep() const { Finished.Raise(); }

 protected:
  void OnDestroy() override;
};

/// Runs the steps below it one after another.
class TutorialSequence final : public TutorialStep {
 public:
  std::vector<Engine::Ref<TutorialStep>> TutorialSteps;
  /// Empty while the sequence is idle.
  Engine::Ref<TutorialStep> CurrentStep;

  void StartStep() override { Run(0); }
  void StopStep() override;
  void NextStep() { Run(currentStepIndex + 1); }

 private:
  void OnLink() override;
  void Run(std::size_t index);

  std::size_t currentStepIndex = 0;
  Engine::Subscription stepFinished;
};

}  // namespace Runtime::Tutorial
