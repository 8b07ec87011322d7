/*
 * Hands the game's component classes to `ComponentRegistry`, so that the scene loader can create
 * them. `RegisterComponents` is the one way in: it calls ten groups, which share no state but the
 * registry. `Game`'s constructor calls it after the world is built and before `Boot` loads the
 * first scene, and that order is needed, because the registration is for the current world. A
 * class left out of the lists still compiles, so the build does not warn of it.
 */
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
#include "Representation/UI/Common/SaveNotice.h"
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
#include "Representation/UI/Windows/LevelEnd/PendingRewardLabel.h"
#include "Representation/UI/Windows/LevelEnd/SessionFinishScreen.h"
#include "Representation/UI/Windows/LevelEnd/WinScreen.h"
#include "Representation/UI/Windows/PlainScreens.h"
#include "Representation/UI/Windows/ReplaceToolPopup.h"
#include "Representation/UI/Windows/WeaponsScreen.h"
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

using Engine::ComponentRegistry::Add;

// The opened namespace closes again with the function, as in every group here. `CoinCounter` shows
// why that matters: `RegisterWidgets` and `RegisterHud` each mean a different class by it, and
// with both sets of namespaces open at once the name would be ambiguous.
void RegisterUtilities() {
  using namespace Utils::EngineUtils::Components;

  // This form of `Add` files a class under its short name, so renaming a class changes the name
  // the loader knows it by. `InjectComponent` is qualified because `LightweightDI` is not opened
  // here.
  Add<Utils::LightweightDI::InjectComponent, TextDebug, DictionaryInspectorComponent>();
  Add<ActivationCallbackComponent, ClearTrailOnDisable, KeepAcrossScenes>();
  Add<AmbientLight, DayNightCycle>();
}

void RegisterServices() {
  using namespace GameModel::Services::SoundEffects;

  // `Runtime::Entry` is not the `Entry` that this function is in; shortened to `Entry::GameEntry`,
  // the name would be looked up in the wrong one.
  Add<Runtime::Entry::GameEntry, Runtime::Equipment,
      Runtime::SettingsControl::SettingsController>();
  // `Services` here is not `GameModel::Services`: the directive above opens `SoundEffects` alone
  // and leaves its parent closed.
  Add<Services::Advertisement::MediationAds, Runtime::AttributionAnalytics>();
  Add<AudioPlayer, ButtonSound, DestroyAfterDelay, Runtime::Audio::RandomSound>();
}

void RegisterLevelParts() {
  using namespace Runtime;
  using namespace Representation::Gameplay::RouteRegistration;

  // `SoundCue` is found without opening `SoundEffects`, though its header lies in that folder.
  // Check a class's namespace, not its path, before moving it to another group.
  Add<GameModel::Actors::Actor, ActorRegistryComponent, SoundCue, VisualCue>();
  Add<RouteComponent, RoutePointComponent, LevelEndCheck::LevelEndChecker, Behaviours::ShopView>();
}

// All of these are found with `Runtime::Tutorial` open, so a new step from that namespace needs
// only its header above and its name in one of the calls. The split over several calls merely
// groups the names.
void RegisterTutorial() {
  using namespace Runtime::Tutorial;

  Add<TutorialManager, TutorialStarter, TutorialRegistry, TutorialTarget>();
  Add<TutorialUI, TutorialPopup, PointerAnimation>();
  Add<TutorialSequence, TapTutorialTarget, WaitForFinishInput, WaitForWalk>();
}

// `Representation::Gameplay` has to be opened first, since the four namespaces after it are looked
// up inside it. `Cameras` and `RouteRegistration` are nested there too, but stay closed here and
// are opened by the groups that need them.
void RegisterActorViews() {
  using namespace Representation::Gameplay;
  using namespace MovementSystem;
  using namespace RagDoll;
  using namespace Transparency;
  using namespace FOV;

  Add<ActorRepresentation, CharacterSkin, WeaponSkin, WeaponContainer, HeldWeaponView>();
  Add<DeathEffect, Destruction, ItemView, OwnerSuffix, RigConstraintHelper>();
  Add<MovementComponent, MovementAnimator, TransformFollow, HandItemView>();
  Add<RagDollController, RigidbodyArrayOperations, RagdollOperations>();
  Add<ActorTransparency, AssaultMeshTransparencyComponent>();
  Add<FieldOfView, OptimizedFov, AiFOV, AlertIndicator, AlertSounds>();
  // `DamageNumber` comes from a header under `Runtime`, yet it needs no prefix with only the
  // `Representation` namespaces open.
  Add<CircleRenderer, AttackRadiusIndicator, DamageDisplayController, DamageNumber>();
}

void RegisterCameras() {
  using namespace Representation::Gameplay::Cameras;

  Add<PlayerCamera, CameraOverhang, VirtualCameraUpdate, CameraRegistryComponent>();
  Add<FaceCameraComponent>();
  // Opening `Cameras` makes `ShakeCameraSystem` visible but not what is inside it, so both names
  // keep that prefix.
  Add<ShakeCameraSystem::ShakeCameraComponent, ShakeCameraSystem::ShakeEmitVolume>();
}

// Uses two forms of `Add`. The one with types takes the key from the class; the last call gives
// the key and a factory by hand, which is the way to register a class whose short name is in use.
// Its lambda states the return type, which would otherwise be `std::unique_ptr<CoinCounter>` and
// not a pointer to the base.
void RegisterWidgets() {
  using namespace Representation::UI::Common;
  using namespace Buttons;
  using namespace UIGradients;

  Add<AnimatedPanel, Popup, Window, InteractionLocker, PauseWhileShown>();
  Add<UIRegistryComponent, LoadingScreen, LevelLabel, StageController>();
  Add<CenteredRowsLayout, UICornersGradient, ColorManagerUI, WeaponColorManagerUI>();
  Add<PlayButton, ArmoryButton, RestartButton, RestartPopupButton, StageButton>();
  Add<BackButton, HomeButton, OpenPopupButton>();
  Add<PlayAdsButton, RevivePopupButton, ContinuePopupButton>();
  Add<SaveNotice>();
  // The top panel's counter has taken its short name.
  Add("CoinChangeCounter",
      []() -> std::unique_ptr<Engine::Component> { return std::make_unique<CoinCounter>(); });
}

// `TransactionViews` is the only part of `ShopUI` opened by itself; `ItemViews`, `Stats` and
// `Selectors` are reached through `ShopUI` and stay in front of their classes.
void RegisterShopPages() {
  using namespace Representation::UI::Common::ShopUI;
  using namespace TransactionViews;

  Add<ItemsShopDisplay, WeaponsShopDisplay, ShopEntryItem, ShopPreviewItem, ToolPreviewItem>();
  Add<ItemViews::ShopEntryIcon, ItemViews::ToolShopIcon, Stats::ItemStatSheet, Stats::ItemStatUI>();
  Add<Selectors::CharacterSelector, Selectors::WeaponSelector, Selectors::ToolSelector>();
  Add<InventoryTransactionButton, ToolTransactionButton, AdsTransactionButton>();
}

// The using-declaration brings in one class without opening `Common`, which keeps that namespace's
// other names, such as its own `CoinCounter`, out of this list.
void RegisterScreens() {
  using namespace Representation::UI::Windows;
  using namespace Characters;
  using Representation::UI::Common::WinScreenButtons::SessionUpgradeRewardButton;

  Add<Main::MainScreen, Skins::CharactersScreen, Weapon::WeaponsScreen>();
  Add<CharacterShopController, CharacterShopItem, StatView, MetaUpgradeElement>();
  Add<WinScreen, SessionUpgradeView, SessionUpgradeRewardButton, SessionFinishScreen>();
  Add<LoseScreen, GameOverScreen, PendingRewardLabel>();
  Add<NoMoney::NoMoneyPopup, NoMoney::NoMoneyItemPopup, ReplaceToolPopup, ToolController>();
}

void RegisterHud() {
  using namespace Representation::UI::HUD;
  using namespace BulletsPanelHUD;
  using namespace HealthPanelHUD;
  using namespace PanelController;
  using namespace ToolsPanelHud;
  using namespace TopPanelHUD;

  Add<Input::AssaultInputPanel, Input::AssaultPcInput, Input::PlayerInputBinder>();
  Add<HUDController, HUDContainer, HUDElement>();
  Add<CharacterPanelController, CharacterPanel, PanelElement>();
  // Here `CoinCounter` is the top panel's class and takes that name as its key. The one that
  // `RegisterWidgets` adds is known as "CoinChangeCounter", so the two do not compete, whichever
  // group runs first.
  Add<CoinCounter, GemCounter, Settings::SettingsToggle, Settings::SoundToggle>();
  Add<HealthUI, ArmorUI, HeartsUI, HealthBarCanvas, HealthBarIndicator, HitIndicator>();
  Add<WeaponsPanel, WeaponUI, ReloadTime, ToolPanel, ToolUI, ToolHint, StatusPanel, StatusUI>();
  Add<EnemyIndicationPanel, EnemyIndicationHUD::EnemyArrow>();
  Add<TargetLockPanel::TargetLockCanvas, TargetLockPanel::TargetLockFrame>();
  Add<LevelsPanel::LevelsPanelController, LevelsPanel::LevelElement, ShopProposalButtons>();
}

}  // namespace

// A new group has to be called from here, or its classes stay unknown to the loader. Since the
// registration is for the current world, this runs for each `Game` that is built, not once for the
// program.
void RegisterComponents() {
  RegisterUtilities();
  RegisterServices();
  RegisterLevelParts();
  RegisterTutorial();
  RegisterActorViews();
  RegisterCameras();
  RegisterWidgets();
  RegisterShopPages();
  RegisterScreens();
  RegisterHud();
}

}  // namespace Entry
