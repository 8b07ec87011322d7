/*
 * Feeds the cone component beside it from the guard's AI effect each frame: angle and radius from
 * the AI's own attributes, colour from its alert through the gradient. It then looks at the AI's
 * running state to decide whether the question particles should play.
 */
#include "Representation/Gameplay/FOV/Cones/AiFOV.h"

#include "Engine/Rendering/Drawables/MeshRenderer.h"
#include "Engine/Rendering/Drawables/ParticleSystem.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/Actors/Actor.h"
#include "Representation/Gameplay/FOV/Cones/OptimizedFov.h"
#include "Runtime/Behaviours/AIStates/EnemyAI.h"
#include "Runtime/Behaviours/AIStates/Gunner/EnemyStates.h"

namespace Representation::Gameplay::FOV {

using namespace Engine;
using namespace GameModel::Attributes;
using Runtime::Behaviours::EnemyAI;

void AiFOV::Describe(MemberTable& members) {
  members.Field("alertGradient", alertGradient);
  members.Field("particleSystem", particleSystem);
}

void AiFOV::OnLink() {
  // This override replaces the base's version, whose linking would not run without the explicit
  // call.
  ActorView::OnLink();
  fieldOfView = Object().RequireComponent<OptimizedFov>();
}

void AiFOV::OnFrame() {
  SetFOV();
  UpdateQuestionState();
}

float AiFOV::Alert() const {
  const auto ai = actor->GetEffect<EnemyAI>();
  return ai ? ai->Blackboard.Alert() : 0;
}

void AiFOV::SetFOV() {
  const auto ai = actor->GetEffect<EnemyAI>();
  if (ai) {
    // With no AI the angle and radius keep their last values, which does not show because the cone
    // is hidden below.
    fieldOfView->ViewAngle = AI_VisionAngle(ai->CustomAttributes)->Value();
    fieldOfView->Radius = AI_VisionDistance(ai->CustomAttributes)->Value();
  }
  // The cone component and its renderer are switched together, and the colour falls back to a
  // transparent white.
  const bool looks = ai && !actor->IsDead();
  fieldOfView->VertexColor = looks ? alertGradient.Evaluate(Alert()) : Color(1, 1, 1, 0);
  fieldOfView->SetEnabled(looks);
  fieldOfView->renderer->SetEnabled(looks);
}

void AiFOV::UpdateQuestionState() {
  const auto ai = actor->GetEffect<EnemyAI>();
  if (!ai || actor->IsDead() || !particleSystem || particleSystem->IsPlaying()) return;
  using Runtime::Behaviours::AIStates::Gunner::EnemyInQuestion;
  // The cast gives null for any other state and for none at all, so nothing plays then.
  if (dynamic_cast<EnemyInQuestion*>(ai->RunningState().Get())) particleSystem->Play();
}

}  // namespace Representation::Gameplay::FOV
