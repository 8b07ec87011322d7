#pragma once

#include "Engine/Core/Math.h"
#include "Utils/EngineUtils/Extensions/TransformExtensions.h"

namespace GameModel::Actors {
class Actor;
class EffectBehaviour;
}  // namespace GameModel::Actors

/// What an AI effect makes of a point, as seen from its actor's representation, with the sight of
/// its profile and the range of the weapon in hand. Distances are strict.
namespace Runtime::Behaviours::AIStates::AIUtils {

using Mind = GameModel::Actors::EffectBehaviour;

/// 0 with no weapon, so that nothing is ever in range.
float WeaponRange(const GameModel::Actors::Actor& actor);

/// In the cone, and not hidden.
bool CanSee(const Mind& ai, Engine::Vec3 target);
/// The same, within half the cone's length and width.
bool CanSeeDirectly(const Mind& ai, Utils::EngineUtils::Extensions::Place target);
/// In the cone, in range, and not hidden.
bool CanAttack(const Mind& ai, Engine::Vec3 target);
/// The same, within half that length and width: a good look at a suspect place.
bool Inspects(const Mind& ai, Engine::Vec3 target);

/// Near enough and straight enough ahead to fire.
bool AimedAtAttackRange(const Mind& ai, Engine::Vec3 target);
/// The same for an effect with no profile, which aims to within 2.5 degrees.
bool AimedAtAttackRange(const Mind& ai, Engine::Vec3 target, float visionDistance);

/// Near and central enough that there is no need to close in.
bool IComfortRange(const Mind& ai, Engine::Vec3 target);

}  // namespace Runtime::Behaviours::AIStates::AIUtils
