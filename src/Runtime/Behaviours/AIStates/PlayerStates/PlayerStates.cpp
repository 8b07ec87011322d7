/*
 * Steers the player's character in three ways: firing at a visible threat, moving with the trigger
 * released, or standing still while a tap picks the place for an ability. The first two clear the
 * chosen ability point in each update, so a choice does not outlast the aiming.
 */
#include "Runtime/Behaviours/AIStates/PlayerStates/PlayerStates.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "GameModel/Services/Spawners/ActorPool.h"
#include "Runtime/Behaviours/AIStates/AIUtils.h"
#include "Utils/EngineUtils/LayersAndTags/EngineLayers.h"

namespace Runtime::Behaviours::AIStates::PlayerStates {

using namespace Engine;
using namespace Utils::EngineUtils::LayersAndTags;
using GameModel::InputModel;

bool AutoAim::AimedAtAttackRange() const { return AIUtils::AimedAtAttackRange(*this, Point()); }

void AutoAim::Update() {
  Steer().ChooseAbilityPoint(Vec3(0));
  if (IsZero(Point())) {
    Steer().HoldTrigger(false);
    Steer().FaceTheWayItWalks();
    return;
  }
  Steer().AimAt(Point());
  // The trigger follows the aim in each update, and is let go as soon as the target leaves range
  // or angle.
  Steer().HoldTrigger(AimedAtAttackRange());
}

void BoxMove::OnApply() {
  // Updating at once releases the trigger on entry instead of one update later.
  Update();
  BasePlayerState::OnApply();
}

void BoxMove::Update() {
  Steer().ChooseAbilityPoint(Vec3(0));
  Steer().HoldTrigger(false);
  Steer().FaceTheWayItWalks();
}

void AbilityAim::Describe(MemberTable& members) {
  members.Inject("camera", camera);
  members.Inject("actorPool", actorPool);
}

void AbilityAim::OnApply() {
  // Forgets the tap of an earlier visit, which would otherwise choose its point again.
  worldTapPoint = Vec3(0);
  BasePlayerState::OnApply();
}

void AbilityAim::Update() {
  Steer().Halt();
  CheckTap();
  if (!IsZero(worldTapPoint)) Steer().ChooseAbilityPoint(worldTapPoint);
}

void AbilityAim::CheckTap() {
  constexpr float FarthestTap = 100;
  constexpr LayerMask Tappable = LayerUtils::GetLayerMask(EngineLayers::Actors, EngineLayers::Map);
  const Vec2 tap = Input().Input2D(InputModel::AimPosition2D);
  // A position of almost zero length counts as no tap, and the trigger is then not even read.
  if (glm::length(tap) < 1e-4F || !Input().Trigger(InputModel::TapTrigger).Value()) return;

  // The ray meets only actors and the map, up to 100 units away.
  const auto hit = Physics::Raycast(camera->ViewportPointToRay(tap), FarthestTap, Tappable);
  worldTapPoint = hit ? hit->Point : Vec3(0);
  actorPool->CreateEffect(Transform().Forward(), worldTapPoint, "AbilityAim");
}

}  // namespace Runtime::Behaviours::AIStates::PlayerStates
