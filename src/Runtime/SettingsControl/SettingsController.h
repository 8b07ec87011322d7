/*
 * Ties a volume subscription to the component's life: it is taken in OnWake, followed by a first
 * push in OnStart, and dropped in OnDestroy.
 */
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Runtime/Services.h"

namespace Engine {
class AudioMixer;
}

namespace Runtime::SettingsControl {

/// Keeps the mixer at the player's master volume.
class SettingsController final : public Engine::Component {
 public:
  void OnMasterVolumeChange();

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnWake() override;
  void OnStart() override { OnMasterVolumeChange(); }
  // The subscribed callback captures this, so it must not outlive the component.
  void OnDestroy() override { volumeChanged.Clear(); }

  Engine::Ref<Engine::AudioMixer> audioMixer;
  Engine::Injected<Player> player;
  Engine::Subscription volumeChanged;
};

}  // namespace Runtime::SettingsControl
