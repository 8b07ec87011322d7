/*
 * Compares health with the dead state on every actor update and after each Damage effect, and
 * applies or removes Death when the two disagree. It works both ways, so raising health above zero
 * is enough to bring the actor back.
 */
#include "Runtime/Behaviours/Health/Durability.h"

#include "GameModel/Actors/Actor.h"
#include "Runtime/Behaviours/Health/Death.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace Runtime::Behaviours {

using namespace GameModel::Attributes;

void Durability::OnApply() {
  subscriptions += Actor->OnUpdate.Subscribe([this] { Check(); });
  // A lethal hit kills inside the same call, so that the next pellet passes through the body.
  subscriptions += Actor->OnEffect.Subscribe([this](std::string_view id) {
    if (id == "Damage") Check();
  });
}

void Durability::Check() const {
  // Without a sheet or a health attribute there is nothing to judge by, and the actor stays as it
  // is.
  if (!Attributes()) return;
  const FloatHandle health = Durability_Health(Attributes());
  if (!health) return;

  const bool spent = health->Value() <= 0;
  if (spent == Actor->IsDead()) return;
  if (spent) {
    Actor->ApplyEffect<Death>();
  } else {
    Actor->RemoveEffect<Death>();
  }
}

bool CanBeHurt(const GameModel::Actors::Actor& actor) {
  return actor.EffectExists<Durability>() && !actor.IsDead();
}

std::string_view HitEffectOf(const GameModel::Actors::Actor& actor) {
  if (!actor.Attributes) return {};
  const std::string_view id = Durability_HitEffect(actor.Attributes).ValueOr("");
  // An id that InvalidId rejects is turned into an empty one, so callers need only test for empty.
  return Utils::StringExtensions::StringUtils::InvalidId(id) ? std::string_view() : id;
}

}  // namespace Runtime::Behaviours
