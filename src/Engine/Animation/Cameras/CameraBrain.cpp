/*
 * Copies the shot that the virtual camera works out onto the object's pose and the camera's field
 * of view.
 */
#include "Engine/Animation/Cameras/CameraBrain.h"

#include "Engine/Animation/Cameras/VirtualCamera.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

void CameraBrain::Describe(MemberTable& members) { members.Field("virtualCamera", virtualCamera); }

void CameraBrain::OnLink() { camera = Object().RequireComponent<Camera>(); }

void CameraBrain::ManualUpdate() {
  // This also moves the virtual camera on by the frame's time, so a second call in the same frame
  // would shorten its trailing.
  const CameraShot shot = virtualCamera->Advance(Time::Delta(), Camera::Aspect());
  GetTransform().SetPose(shot.Position, shot.Rotation);
  camera->FieldOfView = shot.FieldOfView;
}

}  // namespace Engine
