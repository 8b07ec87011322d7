/*
 * Chains tutorial steps: the Finished event of one starts the next, and running past the last
 * finishes the sequence itself. A sequence is a step too, so one can nest in another.
 */
#include "Runtime/Tutorial/TutorialSequence.h"

#include "Engine/Scene/Scene.h"

namespace Runtime::Tutorial {

using namespace Engine;

void TutorialStep::OnDestroy() {
  StopStep();
  Finished.Clear();
}

void TutorialSequence::OnLink() {
  // The steps of a sequence inside this one are that one's to run.
  for (const auto& step : Object().GetComponentsInChildren<TutorialStep>()) {
    // Searching from the parent makes a nested sequence a step of the outer one, not of itself.
    const SceneObject* above = step->Object().Parent();
    if (above && above->GetComponentInParent<TutorialSequence>() == this) {
      TutorialSteps.push_back(step);
    }
  }
}

void TutorialSequence::StopStep() {
  stepFinished.Clear();
  if (CurrentStep) CurrentStep->StopStep();
  CurrentStep = nullptr;
}

void TutorialSequence::Run(std::size_t index) {
  StopStep();
  currentStepIndex = index;
  // With three steps, index 3 ends the sequence, with CurrentStep already empty.
  if (index >= TutorialSteps.size()) return EndStep();
  CurrentStep = TutorialSteps[index];
  CurrentStep->StartStep();
  // Subscribed after the start, so a finish raised inside StartStep would go unheard.
  stepFinished = CurrentStep->Finished.Subscribe([this] { NextStep(); });
}

}  // namespace Runtime::Tutorial
