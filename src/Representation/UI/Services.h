#pragma once

#include "Runtime/Services.h"

// The services that the menus are injected with, declared so that a header need not include them.

namespace GameModel::Services {
class Localization;
}
namespace GameModel::Services::Advertisment {
class IAds;
}
namespace Runtime::GameCommands {
class GlobalCommands;
}

namespace Representation::UI {

using GameModel::Services::Localization;
using GameModel::Services::Advertisment::IAds;
using Runtime::AudioPlayer;
using Runtime::Configs;
using Runtime::Equipment;
using Runtime::GlobalEvents;
using Runtime::Level;
using Runtime::MobileAnalyticsProvider;
using Runtime::Player;
using Runtime::RunKitUtils;
using Runtime::TransactionUtils;
using Runtime::UINavigation;
using Runtime::UpgradeUtils;
using Runtime::GameCommands::GlobalCommands;

}  // namespace Representation::UI
