/*
 * Reads the guard's blackboard each frame and hands two flags, search and attack, to the subclass.
 * The indicator acts on the current flags alone, while the sounds compare them with those of the
 * call before. Death stops the calls, so both keep their last state.
 */
#include "Representation/Gameplay/FOV/AlertViews.h"

#include "Engine/Rendering/Drawables/ParticleSystem.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/Actors/Actor.h"
#include "GameModel/Services/SoundEffects/SoundEffectsService.h"
#include "Runtime/Behaviours/AIStates/EnemyAI.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace Representation::Gameplay::FOV {

using namespace Engine;

void AlertView::UpdateQuestionState() {
  if (actor->IsDead()) return;
  const auto ai = actor->GetEffect<Runtime::Behaviours::EnemyAI>();
  // Without an enemy's mind both flags are false but still reach Show, so the sounds forget that
  // they had been searching or attacking.
  Show(ai && ai->Blackboard.SearchAvailable(), ai && ai->Blackboard.AttackAvailable());
}

void AlertIndicator::Describe(MemberTable& members) {
  members.Field("question", question);
  members.Field("alert", alert);
}

void AlertIndicator::Show(bool searchAvailable, bool attackAvailable) {
  if (!searchAvailable && !attackAvailable) return;
  (attackAvailable ? question : alert)->StopAndClear();
  // Attack outranks search when both flags are set.
  ParticleSystem& mark = attackAvailable ? *alert : *question;
  // Starting only an idle mark keeps it from restarting every frame, and is also what repeats it
  // once it has ended.
  if (!mark.IsPlaying()) mark.Play();
}

void AlertSounds::Describe(MemberTable& members) {
  members.Field("questionSoundId", questionSoundId);
  members.Field("attackSoundId", attackSoundId);
  members.Inject("sounds", sounds);
}

void AlertSounds::Show(bool searchAvailable, bool attackAvailable) {
  if (searchAvailable && !searching) Play(questionSoundId);
  if (attackAvailable && !attacking) Play(attackSoundId);
  // Stored after both tests, or no change would ever be seen. A search flag that runs false, true,
  // true, false, true sounds twice.
  searching = searchAvailable;
  attacking = attackAvailable;
}

void AlertSounds::Play(const std::string& soundId) {
  if (Utils::StringExtensions::StringUtils::InvalidId(soundId)) return;
  sounds->CreateSoundEffect(GetTransform().Position(), soundId).Forget();
}

}  // namespace Representation::Gameplay::FOV
