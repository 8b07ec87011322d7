#pragma once

#include <string>
#include <vector>

#include "Engine/Core/System.h"
#include "Engine/Data/MemberTable.h"
#include "Engine/Platform/Option.h"
#include "Runtime/Services.h"

namespace Engine {
class PositionComposer;
}
namespace GameModel::Game {
class GameData;
}
namespace Representation::Gameplay::Cameras {
class PlayerCamera;
}
namespace Runtime::GameCommands {
class GlobalCommands;
}

namespace Cheats {

/// What a tester may change while the game runs, from the debug panel or a playtest.
class DebugOptions final : public Engine::System {
 public:
  static DebugOptions& Current() { return Engine::GetSystem<DebugOptions>(); }

  /// The values, then the actions. They can be listed at once, but used only after the boot has
  /// injected the services.
  std::vector<Engine::Option> List();

  void Describe(Engine::MemberTable& members);

  Engine::Injected<GameModel::Game::GameData> GameData;
  Engine::Injected<Runtime::GameCommands::GlobalCommands> GlobalCommands;
  Engine::Injected<Representation::Gameplay::Cameras::PlayerCamera> PlayerCamera;
  Engine::Injected<Runtime::Player> Player;
  Engine::Injected<Runtime::Level> Level;
  Engine::Injected<Runtime::Configs> Configs;
  Engine::Injected<Runtime::UpgradeUtils> UpgradeUtils;

 private:
  int UpgradeLevel() const;
  void SetUpgradeLevel(int level) const;
  void SetWeaponAmount(int amount) const;
  Engine::PositionComposer& Composer() const;

  std::string upgradeId;
  std::string weaponId;
};

}  // namespace Cheats
