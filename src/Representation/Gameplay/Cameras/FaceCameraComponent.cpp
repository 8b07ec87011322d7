/*
 * Copies the camera's rotation each frame, so the object stays parallel to the view instead of
 * turning toward the camera's position.
 */
#include "Representation/Gameplay/Cameras/FaceCameraComponent.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Scene.h"

void FaceCameraComponent::Describe(Engine::MemberTable& members) {
  members.Inject("targetCamera", targetCamera);
}

void FaceCameraComponent::OnFrame() {
  if (targetCamera) GetTransform().SetRotation(targetCamera->GetTransform().Rotation());
}
