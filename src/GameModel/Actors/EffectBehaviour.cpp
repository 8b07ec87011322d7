/*
 * Gives effects access to their actor's parts, and lets them find out whether they still run. All
 * but `Id` need `Actor` to be set.
 */
#include "GameModel/Actors/EffectBehaviour.h"

#include <typeinfo>

#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Transform.h"
#include "GameModel/Actors/Actor.h"

namespace GameModel::Actors {

const std::string& EffectBehaviour::Id() const {
  // Worked out on first use, since during construction `typeid` would name a base class.
  if (className.empty()) className = Engine::TypeName(typeid(*this));
  return className;
}

Engine::Transform& EffectBehaviour::Transform() const { return Actor->GetTransform(); }

Engine::Transform& EffectBehaviour::Representation() const {
  if (!Actor->Representation) {
    Engine::ThrowMissing("child \"Representation\" of actor", Actor->Id());
  }
  return *Actor->Representation;
}

const Attributes::Sheet& EffectBehaviour::Attributes() const { return Actor->Attributes; }

InputData& EffectBehaviour::Input() const { return *Actor->Input; }

bool EffectBehaviour::IsApplied() const { return Actor->GetEffectById(Id()).Get() == this; }

void EffectBehaviour::RemoveSelf() const {
  // Without this check, a late call would remove a successor of the same class.
  if (IsApplied()) Actor->RemoveEffect(Id());
}

}  // namespace GameModel::Actors
