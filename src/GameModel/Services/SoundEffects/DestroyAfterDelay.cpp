/*
 * Counts down frame by frame and then destroys its object.
 */
#include "GameModel/Services/SoundEffects/DestroyAfterDelay.h"

#include "Engine/Scene/Scene.h"

namespace GameModel::Services::SoundEffects {

void DestroyAfterDelay::Describe(Engine::MemberTable& members) {
  members.Field("duration", Duration);
}

void DestroyAfterDelay::OnFrame() {
  // After Init with a Duration of 2, frames of 0.5 seconds destroy it on the fourth.
  timer -= Engine::Time::Delta();
  if (timer <= 0) Object().Destroy();
}

}  // namespace GameModel::Services::SoundEffects
