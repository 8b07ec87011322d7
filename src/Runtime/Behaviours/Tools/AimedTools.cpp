/*
 * Runs tools that need a target point: the player's AI goes into ability aiming, and each frame
 * checks the input for a point. The first one triggers UseAt, after which one item is spent and
 * the tool is put away. Putting it away removes the effect, and OnRemove restores automatic
 * aiming. The grenade and the drone differ only in UseAt, where each spawns its actor from the
 * pool.
 */
#include "Runtime/Behaviours/Tools/AimedTools.h"

#include <cmath>

#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/SceneObject.h"
#include "GameModel/Actors/Actor.h"
#include "GameModel/Attributes/AttributesExtensions.h"
#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/Services/Spawners/ActorPool.h"
#include "Runtime/Behaviours/AIStates/PlayerStates/PlayerStates.h"
#include "Runtime/Behaviours/Drones/DroneControl.h"
#include "Runtime/Behaviours/Drones/DroneLaunch.h"
#include "Utils/Math/MathUtils.h"

namespace Runtime::Behaviours {

using namespace Engine;

void AimedTool::OnApply() {
  AimBy<AIStates::PlayerStates::AbilityAim>();
  update = Actor->OnUpdate.Subscribe([this] { Update(); });
}

// Also runs when the player deselects the tool unused, so the aiming state is restored in either
// case.
void AimedTool::OnRemove() {
  update.Clear();
  AimBy<AIStates::PlayerStates::AutoAim>();
}

void AimedTool::Update() {
  const Vec3 point = Input().Input3D(GameModel::InputModel::Ability3D);
  // A zero vector means that no point has been given yet.
  if (IsZero(point) || Actor->IsDead()) return;
  UseAt(point);
  UseUp(itemId);
  // Comes last because it removes this effect, and with it the subscription that is calling.
  PutAway();
}

// The time to fall by the drop is sqrt(2 * drop / gravity), and the level part of the speed must
// cover the distance in that time. At 60 degrees, 4 metres away on level ground with a gravity of
// 10, the drop is 6.93 and the speed about 6.8.
Vec3 UseFragGrenade::CalculateThrowVelocity(Vec3 start, Vec3 target, float angle, float gravity) {
  const float cosine = std::cos(glm::radians(angle));
  const float sine = std::sin(glm::radians(angle));
  const Vec3 across(target.x - start.x, 0, target.z - start.z);
  const float distance = glm::length(across);
  // How far the grenade has to fall from the straight line of its launch.
  const float drop = distance * sine / cosine - (target.y - start.y);
  // A drop of zero or less means that the target lies on or above the launch line, where the root
  // has no usable result.
  const float speed = drop > 0 ? distance / cosine * std::sqrt(gravity / (2 * drop)) : MaxVelocity;
  return (Normalized(across) * cosine + Axis::Up * sine) * speed;
}

void UseFragGrenade::UseAt(Vec3 point) {
  const Vec3 hand = Actor->ShootPoint->Position() + Axis::Up * 0.5F;
  // Capping the length keeps the direction, so a throw that needs a speed of 12 leaves at 10 with
  // the same elevation.
  const Vec3 velocity = Utils::Math::MathUtils::ClampMagnitude(
      CalculateThrowVelocity(hand, point, ThrowAngle, -Physics::Gravity.y), MaxVelocity, 0);

  const auto sheet = configs->CloneSheet("Grenade");
  GameModel::Attributes::Projectile_Speed(sheet)->SetBaseValue(glm::length(velocity));
  const auto& grenade = actorPool->CreateActor("Grenade", {hand, Normalized(velocity)}, sheet);
  // Its own launch draws a speed by chance, which would miss the point.
  grenade.Object().RequireComponent<RigidBody>().SetVelocity(velocity);
}

void UseDrone::UseAt(Vec3 point) {
  const Vec3 direction = Normalized(point - Transform().Position());
  const Vec3 place = DroneLaunchPoint(Transform().Position(), direction);
  // The facing has its height removed, so the drone starts level even when the point is above or
  // below the player.
  const auto& drone = actorPool->CreateActor("PlayerDrone", {place, {direction.x, 0, direction.z}},
                                             configs->CloneSheet("PlayerDrone"));
  // The target can be set only now, because the control effect belongs to the actor just created.
  drone.GetEffect<DroneControl>()->SetTarget(point);
}

}  // namespace Runtime::Behaviours
