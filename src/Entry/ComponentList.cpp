#include "Entry/ComponentList.h"

#include <memory>

#include "Engine/Scene/ComponentRegistry.h"
#include "Entry/GameEntry.h"
#include "GameModel/Actors/Actor.h"
#include "GameModel/Services/Advertisment/MediationAds.h"
#include "GameModel/Services/Analytics/AttributionAnalytics.h"
#include "GameModel/Services/SoundEffects/AudioPlayer.h"
#include "GameModel/Services/SoundEffects/ButtonSound.h"
#include "GameModel/Services/SoundEffects/DestroyAfterDelay.h"
#include "GameModel/Services/SoundEffects/SoundCue.h"
#include "GameModel/Services/SoundEffects/SoundEffect.h"
#include "GameModel/UIModel/LoadingScreen.h"
#include "Representation/Gameplay/Actors/ActorRepresentation.h"
#include "Representation/Gameplay/Actors/DeathViews.h"
#include "Representation/Gameplay/Actors/ItemView.h"
#include "Representation/Gameplay/Actors/OwnerSuffix.h"
#include "Representation/Gameplay/Actors/Skins.h"
#include "Representation/Gameplay/Cameras/FaceCameraComponent.h"
#include "Representation/Gameplay/Cameras/PlayerCamera.h"
#include "Representation/Gameplay/Cameras/ShakeCameraSystem.h"
#include "Representation/Gameplay/FOV/AlertViews.h"
#include "Representation/Gameplay/FOV/AttackRadiusIndicator.h"
#include "Representation/Gameplay/FOV/CircleRenderer.h"
#include "Representation/Gameplay/FOV/Cones/AiFOV.h"
#include "Representation/Gameplay/FOV/Cones/FieldOfView.h"
#include "Representation/Gameplay/FOV/Cones/OptimizedFov.h"
#include "Representation/Gameplay/FOV/DamageDisplayController.h"
#include "Representation/Gameplay/MovementSystem/Attachments.h"
#include "Representation/Gameplay/MovementSystem/MovementAnimator.h"
#include "Representation/Gameplay/RagDoll/RagDollController.h"
#include "Representation/Gameplay/RagDoll/RagdollOperations.h"
#include "Representation/Gameplay/RouteRegistration/RouteComponent.h"
#include "Representation/Gameplay/Transparency/ActorTransparency.h"
#include "Representation/UI/Common/Buttons/AdButtons.h"
#include "Representation/UI/Common/Buttons/NavigationButtons.h"
#include "Representation/UI/Common/Buttons/RunButtons.h"
#include "Representation/UI/Common/CenteredRowsLayout.h"
#include "Representation/UI/Common/CoinCounter.h"
#include "Representation/UI/Common/Popups/InteractionLocker.h"
#include "Representation/UI/Common/Popups/PauseWhileShown.h"
#include "Representation/UI/Common/Popups/Popup.h"
#include "Representation/UI/Common/Popups/UIRegistryComponent.h"
#include "Representation/UI/Common/ShopUI/ShopDisplays.h"
#include "Representation/UI/Common/StageLabels.h"
#include "Representation/UI/Common/UIGradients/ColorManagerUI.h"
#include "Representation/UI/HUD/BulletsPanelHUD/WeaponsPanel.h"
#include "Representation/UI/HUD/EnemyIndicationHUD/EnemyIndicationPanel.h"
#include "Representation/UI/HUD/HealthPanelHUD/HealthBarCanvas.h"
#include "Representation/UI/HUD/HealthPanelHUD/HitIndicator.h"
#include "Representation/UI/HUD/HealthPanelHUD/Vitals.h"
#include "Representation/UI/HUD/Input/AssaultInputPanel.h"
#include "Representation/UI/HUD/Input/AssaultPcInput.h"
#include "Representation/UI/HUD/Input/PlayerInputBinder.h"
#include "Representation/UI/HUD/LevelsPanel/LevelElement.h"
#include "Representation/UI/HUD/LevelsPanel/LevelsPanelController.h"
#include "Representation/UI/HUD/PanelController/CharacterPanel.h"
#include "Representation/UI/HUD/ShopProposalButtons.h"
#include "Representation/UI/HUD/StatusPanel.h"
#include "Representation/UI/HUD/TargetLockPanel/TargetLockCanvas.h"
#include "Representation/UI/HUD/ToolsPanelHud/ToolPanel.h"
#include "Representation/UI/HUD/TopPanelHUD/Counters.h"
#include "Representation/UI/HUD/TopPanelHUD/HUDController.h"
#include "Representation/UI/HUD/TopPanelHUD/SettingsToggles.h"
#include "Representation/UI/Windows/Characters/CharacterShopController.h"
#include "Representation/UI/Windows/Characters/MetaUpgradeElement.h"
#include "Representation/UI/Windows/LevelEnd/LevelRewards.h"
#include "Representation/UI/Windows/LevelEnd/SessionFinishScreen.h"
#include "Representation/UI/Windows/LevelEnd/WinScreen.h"
#include "Representation/UI/Windows/PlainScreens.h"
#include "Representation/UI/Windows/ReplaceToolPopup.h"
#include "Runtime/ActorRegistry/ActorRegistryComponent.h"
#include "Runtime/Behaviours/Shop/ShopZone.h"
#include "Runtime/GameUtilities/DamageNumber.h"
#include "Runtime/GameUtilities/Functions/Equipment.h"
#include "Runtime/LevelEndCheck/LevelEndChecker.h"
#include "Runtime/Perception/VisualCue.h"
#include "Runtime/SettingsControl/SettingsController.h"
#include "Runtime/Tutorial/TutorialManager.h"
#include "Runtime/Tutorial/TutorialRegistry.h"
#include "Runtime/Tutorial/TutorialSequence.h"
#include "Runtime/Tutorial/TutorialSteps.h"
#include "Runtime/Tutorial/TutorialTarget.h"
#include "Runtime/Tutorial/TutorialUI.h"
#include "Utils/Debugging/TextDebug.h"
#include "Utils/EngineUtils/Components/LightComponents.h"
#include "Utils/EngineUtils/Components/ObjectComponents.h"
#include "Utils/LightweightDI/InjectComponent.h"

namespace Entry {

namespace {

void RegisterRules() {
  using Engine::ComponentRegistry::Add;
  using namespace Runtime;

  Add<ActorRegistryComponent, Equipment, LevelEndCheck::LevelEndChecker, Behaviours::ShopView,
      SettingsControl::SettingsController, Representation::Gameplay::FOV::DamageNumber>();
}

void RegisterPopups() {
  using Engine::ComponentRegistry::Add;
  using namespace Representation::UI::Common;
  using namespace Representation::UI::Windows;

  Add<AnimatedPanel, Popup, Window, InteractionLocker, UIRegistryComponent>();
  Add<Main::MainScreen, LoseScreen, GameOverScreen, NoMoney::NoMoneyPopup,
      NoMoney::NoMoneyItemPopup, Skins::CharactersScreen, Weapon::WeaponsScreen>();
}

void RegisterWorldViews() {
  using Engine::ComponentRegistry::Add;
  using namespace Representation::Gameplay;

  Add<ActorRepresentation, CharacterSkin, WeaponSkin, WeaponContainer, HeldWeaponView,
      RigConstraintHelper, DeathEffect, Destruction, OwnerSuffix, ItemView>();
  Add<MovementSystem::MovementComponent, MovementSystem::MovementAnimator,
      MovementSystem::TransformFollow, MovementSystem::HandItemView>();
  Add<RagDoll::RagDollController, RagDoll::RigidbodyArrayOperations, RagDoll::RagdollOperations>();
  Add<Transparency::ActorTransparency, Transparency::AssaultMeshTransparencyComponent>();

  using namespace FOV;
  Add<FieldOfView, OptimizedFov, AiFOV, AlertIndicator, AlertSounds>();
  Add<CircleRenderer, AttackRadiusIndicator, DamageDisplayController>();

  using namespace Cameras;
  Add<PlayerCamera, VirtualCameraUpdate, CameraRegistryComponent, FaceCameraComponent,
      ShakeCameraSystem::ShakeCameraComponent, ShakeCameraSystem::ShakeEmitVolume>();
}

void RegisterMenus() {
  using Engine::ComponentRegistry::Add;
  using namespace Representation::UI;
  using namespace Common;

  Add<CenteredRowsLayout, PauseWhileShown, UIGradients::UICornersGradient,
      UIGradients::ColorManagerUI, UIGradients::WeaponColorManagerUI>();
  Add<PlayButton, RestartButton, RestartPopupButton, StageButton, BackButton, HomeButton,
      OpenPopupButton, PlayAdsButton, RevivePopupButton, ContinuePopupButton>();
  Add<HUD::TopPanelHUD::Settings::SettingsToggle, HUD::TopPanelHUD::Settings::SoundToggle>();

  using namespace ShopUI;
  Add<ItemsShopDisplay, WeaponsShopDisplay, ShopEntryItem, ShopPreviewItem, ToolPreviewItem>();
  Add<ItemViews::ShopEntryIcon, ItemViews::ToolShopIcon, Stats::ItemStatSheet, Stats::ItemStatUI>();
  Add<Selectors::CharacterSelector, Selectors::WeaponSelector, Selectors::ToolSelector>();
  Add<TransactionViews::InventoryTransactionButton, TransactionViews::ToolTransactionButton,
      TransactionViews::AdsTransactionButton>();

  using namespace Windows;
  Add<WinScreen, SessionUpgradeView, SessionUpgradeRewardButton, SessionFinishScreen,
      PendingRewardLabel, ReplaceToolPopup, ToolController>();
  Add<Characters::CharacterShopController, Characters::CharacterShopItem, Characters::StatView,
      Characters::MetaUpgradeElement>();
}

void RegisterHud() {
  using Engine::ComponentRegistry::Add;
  using namespace Representation::UI;
  using namespace HUD;

  Add<Input::AssaultInputPanel, Input::AssaultPcInput, Input::PlayerInputBinder>();
  Add<TopPanelHUD::HUDController, TopPanelHUD::HUDContainer, TopPanelHUD::HUDElement,
      TopPanelHUD::CoinCounter, TopPanelHUD::GemCounter>();
  Add<PanelController::CharacterPanelController, PanelController::CharacterPanel,
      PanelController::PanelElement>();
  Add<HealthPanelHUD::HealthUI, HealthPanelHUD::ArmorUI, HealthPanelHUD::HeartsUI,
      HealthPanelHUD::HealthBarCanvas, HealthPanelHUD::HealthBarIndicator,
      HealthPanelHUD::HitIndicator>();
  Add<BulletsPanelHUD::WeaponsPanel, BulletsPanelHUD::WeaponUI, BulletsPanelHUD::ReloadTime>();
  Add<ToolsPanelHud::ToolPanel, ToolsPanelHud::ToolUI, ToolsPanelHud::ToolHint>();
  Add<EnemyIndicationPanel, EnemyIndicationHUD::EnemyArrow, TargetLockPanel::TargetLockCanvas,
      TargetLockPanel::TargetLockFrame, StatusPanel, StatusUI, ShopProposalButtons>();
  Add<LevelsPanel::LevelsPanelController, LevelsPanel::LevelElement, Common::LevelLabel,
      Common::StageController>();
  // The top panel's counter has taken its short name.
  Add("CoinChangeCounter", []() -> std::unique_ptr<Engine::Component> {
    return std::make_unique<Common::CoinCounter>();
  });
}

void RegisterTutorial() {
  using Engine::ComponentRegistry::Add;
  using namespace Runtime::Tutorial;

  Add<TutorialManager, TutorialStarter, TutorialRegistry, TutorialTarget>();
  Add<TutorialUI, TutorialPopup, PointerAnimation>();
  Add<TutorialSequence, TapTutorialTarget, WaitForFinishInput, WaitForWalk>();
}

}  // namespace

void RegisterComponents() {
  using Engine::ComponentRegistry::Add;
  using namespace Utils::EngineUtils::Components;

  Add<Runtime::Entry::GameEntry, Utils::LightweightDI::InjectComponent, TextDebug>();
  Add<ActivationCallbackComponent, ClearTrailOnDisable, KeepAcrossScenes>();
  Add<AmbientLight, DayNightCycle, DictionaryInspectorComponent>();

  using namespace GameModel::Services;
  Add<GameModel::Actors::Actor, Runtime::SoundCue, Runtime::VisualCue>();
  using namespace Representation::Gameplay::RouteRegistration;
  Add<RouteComponent, RoutePointComponent>();
  Add<SoundEffects::AudioPlayer, SoundEffects::ButtonSound, SoundEffects::DestroyAfterDelay,
      Runtime::Audio::RandomSound>();
  Add<Services::Advertisement::MediationAds, Analytics::AttributionAnalytics,
      Representation::UI::Common::LoadingScreen>();
  RegisterRules();
  RegisterPopups();
  RegisterWorldViews();
  RegisterMenus();
  RegisterHud();
  RegisterTutorial();
}

}  // namespace Entry
