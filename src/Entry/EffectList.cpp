#include "Entry/EffectList.h"

#include "GameModel/Actors/BehaviourRegistry.h"

namespace Entry {

void RegisterEffects() { GameModel::Actors::BehaviourRegistry::Add<>(); }

}  // namespace Entry
