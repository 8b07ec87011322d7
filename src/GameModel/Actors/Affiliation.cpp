/*
 * Reads an actor's side from its sheet; a missing sheet and a missing attribute both give empty
 * text.
 */
#include "GameModel/Actors/Affiliation.h"

#include "GameModel/Actors/Actor.h"
#include "GameModel/Attributes/AttributesExtensions.h"

namespace GameModel::Actors {

std::string_view Affiliation::Of(const Actor& actor) {
  return actor.Attributes ? Attributes::ActorInfo_Affiliation(actor.Attributes).ValueOr("") : "";
}

}  // namespace GameModel::Actors
