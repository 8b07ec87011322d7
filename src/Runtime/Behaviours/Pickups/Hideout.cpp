/*
 * Lowers the visibility of actors for as long as they stand in the trigger. The two trigger
 * handlers keep the map of who is inside, and each update writes the reduction again for everyone
 * in it. SetCover makes all the writes, and a cover of 0 takes the reduction back.
 */
#include "Runtime/Behaviours/Pickups/Hideout.h"

#include "Engine/Physics/Collider.h"
#include "GameModel/Actors/Actor.h"

namespace Runtime::Behaviours {

using namespace GameModel::Attributes;
using Engine::Collider;

namespace {

GameModel::Actors::Actor* VisibleActorOf(const Collider& collider) {
  auto* actor = GameModel::Actors::Actor::Of(collider);
  return actor && actor->EffectExists("ActorInfo") ? actor : nullptr;
}

}  // namespace

void Hideout::OnApply() {
  // The handle is kept, not the number, so a penalty that changes later reaches the visitors on
  // the next update.
  visibilityPenalty = Hideout_VisibilityPenalty(Attributes());
  subscriptions += Actor->OnTrigger.Subscribe([this](Collider& other) { Trigger(other); });
  subscriptions += Actor->OnExitTrigger.Subscribe([this](Collider& other) { ExitTrigger(other); });
  subscriptions += Actor->OnUpdate.Subscribe([this] { CoverEveryone(); });
}

void Hideout::OnRemove() {
  subscriptions.Clear();
  // Must come before the map is cleared, as the map is the only record of who is covered.
  for (const auto& [id, visitor] : actorsInside) SetCover(visitor.Get(), 0);
  actorsInside.Clear();
}

void Hideout::Trigger(Collider& other) {
  if (Visitor* visitor = VisibleActorOf(other)) actorsInside.TryAdd(visitor->Id(), visitor);
}

void Hideout::ExitTrigger(Collider& other) {
  if (const Visitor* visitor = VisibleActorOf(other)) {
    actorsInside.Remove(visitor->Id());
    SetCover(visitor, 0);
  }
}

void Hideout::CoverEveryone() {
  for (const auto& [id, visitor] : actorsInside) {
    if (!SetCover(visitor.Get(), visibilityPenalty->Value())) actorsInside.Remove(id);
  }
}

bool Hideout::SetCover(const Visitor* visitor, float cover) const {
  if (!visitor || !visitor->Attributes) return false;
  const FloatHandle visibility = ActorInfo_Visibility(visitor->Attributes);
  // The key is the hideout's type, not this instance, so two of one type write the same entry.
  // Leaving one writes 0, and the other puts its penalty back on its next update.
  if (visibility) visibility->SetReduction(Actor->ActorTypeId(), cover);
  return static_cast<bool>(visibility);
}

}  // namespace Runtime::Behaviours
