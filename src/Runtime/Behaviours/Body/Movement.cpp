/*
 * Scales the movement input by the speed attribute on each update to get CurrentSpeed and
 * MoveAngle, then passes the share of top speed on to the visibility and loudness attributes and
 * to a sound cue. OnApply runs one update itself before it subscribes, so the speed does not wait
 * for the actor's next update.
 */
#include "Runtime/Behaviours/Body/Movement.h"

#include "Engine/Scene/SceneObject.h"
#include "GameModel/Actors/Actor.h"
#include "Utils/Math/MathUtils.h"

namespace Runtime::Behaviours {

using namespace GameModel::Attributes;
using namespace Utils::Math::MathUtils;
using GameModel::InputModel;

void Movement::OnApply() {
  soundCue = Actor->Object().AddComponent<SoundCue>();
  maxSpeed = Movement_Speed(Attributes());
  visibility = ActorInfo_Visibility(Attributes());
  loudness = Movement_Loudness(Attributes());
  affiliation = ActorInfo_Affiliation(Attributes());
  movementInput = &Input().Input2D(InputModel::Movement2D);
  Update();
  update = Actor->OnUpdate.Subscribe([this] { Update(); });
}

void Movement::OnRemove() {
  if (soundCue) soundCue->Destroy();
  update.Clear();
}

void Movement::Update() {
  if (Actor->IsDead()) {
    CurrentSpeed = 0;
    return;
  }
  const float topSpeed = maxSpeed->Value();
  const Engine::Vec3 velocity = InputToWorld(movementInput->Value()) * topSpeed;
  // A zero vector has no direction, so an actor that stops keeps its last heading.
  if (!Engine::IsZero(velocity)) MoveAngle = VectorToAngle(velocity);
  CurrentSpeed = glm::length(velocity);
  GiveAway(topSpeed > 0 ? CurrentSpeed / topSpeed : 1);
}

void Movement::GiveAway(float effort) const {
  constexpr auto Source = GameModel::Actors::EffectId<Movement>;
  // At half speed visibility gains 0.25 and the loudness multiplier is -0.5; at full speed they
  // are 0.5 and 0. Setting both under one source id replaces the share of the previous update
  // instead of adding to it.
  visibility->SetModifier(Source, 0.5F * effort);
  loudness->SetMultiplier(Source, -(1 - effort));

  SoundCue& cue = *soundCue;
  if (Actor->Representation) cue.Transform = Actor->Representation;
  cue.Data.Id = Actor->Id();
  cue.Data.Affiliation = affiliation.ValueOr("");
  cue.Data.Volume = loudness->Value();
}

}  // namespace Runtime::Behaviours
