/*
 * Declares the component that holds the game together: references to scene objects, which are
 * linked from outside, and services, which it owns as plain members. `OnLink` checks the
 * references, `OnWake` starts the boot, and `OnDestroy` empties the container. `PublicMembers` is
 * the list from which the container is filled, so adding a service for others to receive means
 * adding it there as well as below.
 */
#pragma once

#include <exception>
#include <memory>
#include <tuple>

#include "Engine/Canvas/EventSystem.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Component.h"
#include "GameModel/Actors/BehaviourRegistry.h"
#include "GameModel/Game/GameData.h"
#include "GameModel/GameConfigs/Loaders/ResourceConfigsLoader.h"
#include "GameModel/Services/Advertisment/AdsServiceWrapper.h"
#include "GameModel/Services/Advertisment/MediationAds.h"
#include "GameModel/Services/Analytics/AttributionAnalytics.h"
#include "GameModel/Services/Analytics/MobileAnalyticsProvider.h"
#include "GameModel/Services/Localization/Localization.h"
#include "GameModel/Services/SoundEffects/AudioPlayer.h"
#include "GameModel/Services/SoundEffects/SoundEffectsService.h"
#include "GameModel/Services/Spawners/ActorPool.h"
#include "Representation/Gameplay/Cameras/PlayerCamera.h"
#include "Representation/UI/Common/Popups/UIRegistryComponent.h"
#include "Runtime/GameCommands/GlobalCommands.h"
#include "Runtime/GameConditions/GlobalConditions.h"
#include "Runtime/GameEvents/GlobalEvents.h"
#include "Runtime/GameUtilities/Functions/Equipment.h"
#include "Runtime/GameUtilities/GameUtils.h"
#include "Runtime/Services.h"
#include "Runtime/Tutorial/TutorialManager.h"
#include "Runtime/Tutorial/TutorialUI.h"
#include "Utils/EngineUtils/Saves/PreferencesSaves.h"

namespace Runtime::Entry {

/// The composition root. It owns the long-lived services, wires them together when it wakes, and
/// brings the game to its main screen. A failure on the way is reported and ends the program with a
/// status of 1, since there is nothing that the player could do on the loading screen.
class GameEntry final : public Engine::Component {
 public:
  // A tuple of references, so nothing is copied and the result must not outlive this object. It
  // ties `gameData` as the pointer itself, and leaves out `ads` and `adsService`.
  auto PublicMembers() {
    return std::tie(mainCamera, mainCanvasRect, mainCanvasGraphicRaycaster, eventSystem,
                    playerVirtualCamera, uiRegistry, tutorialManager, tutorialUI, equipment,
                    gameData, globalConditions, globalCommands, globalEvents, gameUtils,
                    attributionAnalytics, audioPlayer, mobileAnalytics, behaviourRegistry,
                    configsLoader, localization, localSaves, actorPool, soundsService);
  }

  void Describe(Engine::MemberTable& members) override;
  /// Ahead of `InjectComponent`, which hands out what is registered here.
  int ExecutionOrder() const override { return -20000; }

 private:
  // Throws if any of the linked references is empty.
  void OnLink() override;
  // Nobody awaits this task, which is why `Boot` catches and reports its own failures.
  void OnWake() override { Boot().Forget(); }
  void OnDestroy() override;

  Engine::Task<> Boot();
  // Needs `gameData` and `ads`, both of which it dereferences.
  void RegisterServices();
  // Runs once everything is registered, so that no service is resolved against a half-filled
  // container.
  void InjectServices();
  // Throws a `DataError` if the tables do not load or the starter player is missing.
  void LoadConfiguration();
  Engine::Task<> Launch();
  // Dumps the player and the tables along with the failure, so `gameData` must exist.
  void ReportAndQuit(const std::exception_ptr& failure) const;

  // From here to `audioPlayer` the references do not own their targets.
  Engine::Ref<::Services::Advertisement::MediationAds> ads;
  Engine::Ref<Engine::Camera> mainCamera;
  Engine::Ref<Engine::RectTransform> mainCanvasRect;
  Engine::Ref<Engine::GraphicRaycaster> mainCanvasGraphicRaycaster;
  Engine::Ref<Engine::EventSystem> eventSystem;
  Engine::Ref<Representation::Gameplay::Cameras::PlayerCamera> playerVirtualCamera;
  Engine::Ref<Representation::UI::Common::UIRegistryComponent> uiRegistry;
  Engine::Ref<Tutorial::TutorialManager> tutorialManager;
  Engine::Ref<TutorialUI> tutorialUI;
  Engine::Ref<Equipment> equipment;
  Engine::Ref<AttributionAnalytics> attributionAnalytics;
  Engine::Ref<AudioPlayer> audioPlayer;

  // Null until the first line of `Boot`.
  std::unique_ptr<GameModel::Game::GameData> gameData;
  GameConditions::LevelConditions::GlobalConditions globalConditions;
  GameCommands::GlobalCommands globalCommands;
  GlobalEvents globalEvents;
  GameUtilities::GameUtils gameUtils;
  MobileAnalyticsProvider mobileAnalytics;
  GameModel::Actors::BehaviourRegistry behaviourRegistry;
  // Fills `gameData->Configs`; the translations are updated after that.
  GameModel::GameConfigs::Loaders::ResourceConfigsLoader configsLoader;
  GameModel::Services::Localization localization;
  Utils::EngineUtils::Saves::PreferencesSaves localSaves;
  // Preloaded, like the sounds, only once the save has been loaded.
  ActorPool actorPool;
  GameModel::Services::SoundEffects::SoundEffectsService soundsService;
  // Null until `RegisterServices` makes it around `*ads`. As the last member it is the first to be
  // destroyed, ahead of `gameData`.
  std::unique_ptr<GameModel::Services::Advertisment::AdsServiceWrapper> adsService;
};

}  // namespace Runtime::Entry
