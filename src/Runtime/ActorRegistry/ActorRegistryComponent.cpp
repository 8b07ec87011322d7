/*
 * Registers an actor with its level on waking and takes it off the list by name on destruction.
 * Linking finds the `Actor` on the same object first, since waking needs it. The player is handed
 * to the equipment command, and the others get a sheet by type.
 */
#include "Runtime/ActorRegistry/ActorRegistryComponent.h"

#include <memory>
#include <string>

#include "Engine/Scene/Scene.h"
#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/LevelData/Level.h"
#include "Runtime/GameCommands/Commands/PlayerBuildCommands.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace Runtime {

using namespace Engine;
using namespace Utils::StringExtensions::StringUtils;
using GameModel::Attributes::AttributeSheet;

void ActorRegistryComponent::Describe(MemberTable& members) {
  members.Inject("level", level);
  members.Inject("configs", configs);
  members.Inject("updatePlayerEquipment", updatePlayerEquipment);
}

void ActorRegistryComponent::OnLink() {
  ActorComponent = Object().RequireComponent<GameModel::Actors::Actor>();
}

void ActorRegistryComponent::OnWake() {
  level->Actors.Add(ActorComponent);
  if (Name() == Level::PlayerId) {
    updatePlayerEquipment->Execute();
    return;
  }
  const std::string typeId = RemoveBracketSuffix(RemoveNumericSuffix(Name()));
  // Each actor gets a clone, so changes to its attributes stay out of the shared config. A type
  // without a sheet starts with an empty one.
  const auto sheet = configs->Attributes.ValueOr(typeId);
  ActorComponent->Init(Name(), typeId, sheet ? sheet->Clone() : std::make_shared<AttributeSheet>());
}

void ActorRegistryComponent::OnDestroy() { level->Actors.Remove(Name()); }

}  // namespace Runtime
