/*
 * Connects the level to the virtual camera by polling. The registry component publishes its box
 * collider as the level's bounds on waking, and the player camera picks up the bounds and the
 * player on start and in each frame, so the order in which they appear does not matter. The brain
 * is stepped separately, in the late frame.
 */
#include "Representation/Gameplay/Cameras/PlayerCamera.h"

#include "Engine/Animation/Cameras/CameraBrain.h"
#include "Engine/Animation/Cameras/VirtualCamera.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/Actors/Actor.h"
#include "GameModel/LevelData/Level.h"

namespace Representation::Gameplay::Cameras {

using namespace Engine;

void PlayerCamera::Describe(MemberTable& members) { members.Inject("level", level); }

void PlayerCamera::OnLink() {
  VirtualCamera = Object().RequireComponent<Engine::VirtualCamera>();
  cameraConfiner = Object().RequireComponent<CameraConfiner>();
}

void PlayerCamera::Bind() {
  // Bounds are taken only while the confiner has none, so different level bounds do not displace
  // those it holds. The player is assigned again every frame, so a new one is followed at once.
  if (!cameraConfiner->BoundingVolume) SetConfinerBounds();
  if (PlayerTransform()) SetPlayer();
}

Ref<Transform> PlayerCamera::PlayerTransform() const {
  return level && level->Player() ? level->Player()->Representation : nullptr;
}

void PlayerCamera::SetConfinerBounds() {
  if (level && level->CameraBounds) cameraConfiner->BoundingVolume = level->CameraBounds;
}

void PlayerCamera::SetPlayer() {
  VirtualCamera->Follow = VirtualCamera->LookAt = PlayerTransform();
}

void CameraOverhang::Describe(MemberTable& members) {
  members.Field("overhang", overhang);
  members.Inject("playerCamera", playerCamera);
}

void CameraOverhang::Raise(float share) const {
  if (!playerCamera) return;
  // The share is added, not set: overhangs of 0.2 and 0.1 enabled together give 0.3, and disabling
  // one takes back just its own part. This balances only if the field keeps its value while the
  // component is enabled.
  playerCamera->Object().RequireComponent<CameraConfiner>().Overhang += share;
  playerCamera->VirtualCamera->Cut();
}

void VirtualCameraUpdate::Describe(MemberTable& members) { members.Field("brain", brain); }

void VirtualCameraUpdate::OnLateFrame() { brain->ManualUpdate(); }

void CameraRegistryComponent::Describe(MemberTable& members) { members.Inject("level", level); }

void CameraRegistryComponent::OnWake() {
  level->CameraBounds = Object().RequireComponent<BoxCollider>();
}

void CameraRegistryComponent::OnDestroy() {
  if (level) level->CameraBounds = nullptr;
}

}  // namespace Representation::Gameplay::Cameras
