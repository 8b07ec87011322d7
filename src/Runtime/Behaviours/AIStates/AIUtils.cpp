/*
 * Judges points by distance and angle, with limits taken from the profile and the weapon. The
 * seeing tests go through `CanSeePoint`, and the aiming tests through `IsAhead`, which does not
 * ask whether anything stands in between.
 */
#include "Runtime/Behaviours/AIStates/AIUtils.h"

#include <algorithm>

#include "GameModel/Actors/Actor.h"
#include "GameModel/Actors/EffectBehaviour.h"
#include "GameModel/Attributes/AttributesExtensions.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"
#include "Runtime/Perception/PerceptionUtils.h"

namespace Runtime::Behaviours::AIStates::AIUtils {

using namespace GameModel::Attributes;
using Engine::Vec3;
using PerceptionUtils::CanSeePoint;
using Utils::EngineUtils::Extensions::TransformExtensions::InProximity;

namespace {

float SightOf(const Mind& ai) { return AI_VisionDistance(ai.CustomAttributes)->Value(); }
float ConeOf(const Mind& ai) { return AI_VisionAngle(ai.CustomAttributes)->Value(); }
// The shorter reach wins: sight of 12 with a weapon range of 8 gives 8, and no weapon gives 0.
float WithinRange(const Mind& ai, float sight) { return std::min(sight, WeaponRange(*ai.Actor)); }

bool IsAhead(const Mind& ai, Vec3 target, float sight, float angle) {
  return InProximity(ai.Representation(), target, WithinRange(ai, sight)) &&
         PerceptionUtils::GotInAngle(ai.Representation(), target, angle);
}

}  // namespace

float WeaponRange(const GameModel::Actors::Actor& actor) {
  const Sheet weapon = WeaponOf(actor);
  return weapon ? Attacking_Range(weapon).ValueOr(0) : 0;
}

bool CanSee(const Mind& ai, Vec3 target) {
  return CanSeePoint(ai.Representation(), target, SightOf(ai), ConeOf(ai));
}

bool CanSeeDirectly(const Mind& ai, Utils::EngineUtils::Extensions::Place target) {
  return CanSeePoint(ai.Representation(), target.Position, SightOf(ai) / 2, ConeOf(ai) / 2);
}

bool CanAttack(const Mind& ai, Vec3 target) {
  return CanSeePoint(ai.Representation(), target, WithinRange(ai, SightOf(ai)), ConeOf(ai));
}

// Halves the shorter of sight and weapon range. With sight of 12 and range 8 it reaches 4, where
// `CanSeeDirectly` reaches 6.
bool Inspects(const Mind& ai, Vec3 target) {
  return CanSeePoint(ai.Representation(), target, WithinRange(ai, SightOf(ai)) / 2, ConeOf(ai) / 2);
}

bool AimedAtAttackRange(const Mind& ai, Vec3 target) {
  // The angle handed on is a full width, so a threshold of 20 becomes 10, or 5 degrees to either
  // side.
  return IsAhead(ai, target, SightOf(ai),
                 AI_AttackAngleThreshold(ai.CustomAttributes)->Value() / 2);
}

bool AimedAtAttackRange(const Mind& ai, Vec3 target, float visionDistance) {
  return IsAhead(ai, target, visionDistance, 5);
}

bool IComfortRange(const Mind& ai, Vec3 target) {
  // Only sight is cut to 0.8. Sight of 10 gives 8, so a weapon range of 9 is limited to 8, while a
  // range of 6 stays 6.
  return IsAhead(ai, target, SightOf(ai) * 0.8F, ConeOf(ai) / 2);
}

}  // namespace Runtime::Behaviours::AIStates::AIUtils
