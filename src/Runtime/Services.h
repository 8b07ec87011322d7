/*
 * Forward-declares service classes in their own namespaces and brings them into Runtime with
 * using-declarations, so that a header there can write Player or Level unqualified. The types stay
 * incomplete here: a reference, a pointer or a template that does not need the full type can name
 * them, but a source file that calls a member must include the class's own header, as
 * SettingsController.cpp does for Player. Each using-declaration needs its class declared above
 * it, so a class that moves to another namespace must be changed in both places.
 */
#pragma once

// The services that the rules are injected with, declared so that a header need not include them.

namespace GameModel::Actors {
class Actor;
}
namespace GameModel::Game {
class GameData;
}
namespace GameModel::GameConfigs {
class Configs;
}
namespace GameModel::LevelData {
class Level;
}
namespace GameModel::PlayerData {
class Player;
}
namespace GameModel::UIModel {
class UINavigation;
}
namespace GameModel::Services::Analytics {
class AttributionAnalytics;
class MobileAnalyticsProvider;
}  // namespace GameModel::Services::Analytics
namespace GameModel::Services::SoundEffects {
class AudioPlayer;
class SoundEffectsService;
}  // namespace GameModel::Services::SoundEffects
namespace GameModel::Services::Spawners {
class ActorPool;
}
namespace Runtime::GameEvents {
class GlobalEvents;
}
namespace Runtime::GameUtilities::Functions {
class Equipment;
class ItemsUtils;
class LevelGenerationUtils;
class RunKitUtils;
class TransactionUtils;
class UpgradeUtils;
}  // namespace Runtime::GameUtilities::Functions

namespace Runtime {

using GameEvents::GlobalEvents;
using GameModel::Game::GameData;
using GameModel::GameConfigs::Configs;
using GameModel::LevelData::Level;
using GameModel::PlayerData::Player;
using GameModel::Services::Analytics::AttributionAnalytics;
using GameModel::Services::Analytics::MobileAnalyticsProvider;
using GameModel::Services::SoundEffects::AudioPlayer;
using GameModel::Services::SoundEffects::SoundEffectsService;
using GameModel::Services::Spawners::ActorPool;
using GameModel::UIModel::UINavigation;
using GameUtilities::Functions::Equipment;
using GameUtilities::Functions::ItemsUtils;
using GameUtilities::Functions::LevelGenerationUtils;
using GameUtilities::Functions::RunKitUtils;
using GameUtilities::Functions::TransactionUtils;
using GameUtilities::Functions::UpgradeUtils;

}  // namespace Runtime
