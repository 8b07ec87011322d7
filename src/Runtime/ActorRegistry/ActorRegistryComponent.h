#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Services.h"

namespace Runtime::GameCommands::Commands {
class UpdatePlayerEquipment;
}

namespace Runtime {

/// Brings a level's actor to life and lists it in the `Level` for as long as it exists. The
/// object's name says what it is: "PistolGunner 2" lives by the sheet "PistolGunner". The one named
/// exactly "Player" is built from the character and the equipment instead.
class ActorRegistryComponent final : public Engine::Component {
 public:
  void Describe(Engine::MemberTable& members) override;

  Engine::Ref<GameModel::Actors::Actor> ActorComponent;

 private:
  void OnLink() override;
  void OnWake() override;
  void OnDestroy() override;

  Engine::Injected<Level> level;
  Engine::Injected<Configs> configs;
  Engine::Injected<GameCommands::Commands::UpdatePlayerEquipment> updatePlayerEquipment;
};

}  // namespace Runtime
