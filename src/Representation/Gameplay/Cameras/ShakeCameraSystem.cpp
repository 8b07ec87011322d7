/*
 * Turns shake events into camera noise. An emitter raises its data through the shared service, a
 * listening camera component copies it, and a routine holds the noise gain until the duration has
 * run out. The subscription is kept in a field and cleared on destruction, because its handler
 * captures the component.
 */
#include "Representation/Gameplay/Cameras/ShakeCameraSystem.h"

#include "Engine/Animation/Cameras/VirtualCamera.h"
#include "Engine/Scene/Scene.h"

namespace Representation::Gameplay::Cameras::ShakeCameraSystem {

using namespace Engine;

void ShakeData::Describe(MemberTable& members) {
  members.Field("shakeId", ShakeId);
  members.Field("volume", Volume);
  members.Field("duration", Duration);
  members.Field("typeShake", TypeShake);
}

void ShakeCameraComponent::Describe(MemberTable& members) {
  members.Field("sensitivity", sensitivity);
}

void ShakeCameraComponent::OnLink() { perlinNoize = Object().RequireComponent<CameraNoise>(); }

void ShakeCameraComponent::OnWake() {
  listening = ShakeService::Instance().OnSoundEmitted().Subscribe(
      [this](const ShakeData& data) { OnHearShake(data); });
  ResetIntensity();
}

void ShakeCameraComponent::OnHearShake(const ShakeData& data) {
  // Stored even when the volume is 0. A running shake is not changed by that, since its routine
  // reads the volume once, at its start.
  shakeData = data;
  if (data.Volume > 0) ShakeCamera();
}

void ShakeCameraComponent::ShakeCamera() {
  // The old routine has to stop first, or its end would reset the gain while the new shake is
  // still running.
  StopAllRoutines();
  StartRoutine(ShakeRoutine(shakeData.Duration)).Forget();
}

Task<> ShakeCameraComponent::ShakeRoutine(float duration) {
  // A sensitivity of 0.5 and a volume of 2 give a gain of 1, which stays level until the end and
  // does not fade.
  const float amplitude = sensitivity * shakeData.Volume;
  float elapsed = 0;
  while (elapsed < duration) {
    perlinNoize->AmplitudeGain = amplitude;
    elapsed += Time::Delta();
    co_await NextFrame();
  }
  ResetIntensity();
}

void ShakeCameraComponent::ResetIntensity() { perlinNoize->AmplitudeGain = 0; }

void ShakeEmitVolume::Describe(MemberTable& members) {
  members.Field("shakeData", ShakeData);
  members.Field("playOrEnable", PlayOrEnable);
}

void ShakeEmitVolume::OnEnable() {
  if (PlayOrEnable) EmitShakeEvent();
}

}  // namespace Representation::Gameplay::Cameras::ShakeCameraSystem
