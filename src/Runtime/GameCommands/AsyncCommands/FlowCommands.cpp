/*
 * Moves the game between levels, the main screen and the way out. RefreshLevel does the shared
 * work: it settles the pending progress, saves, clears away the old level and loads the next.
 * RestartLevel and ToMainScreen wrap it between showing and hiding the loading screen, and differ
 * in how they activate the player and in the music they start; ToMainScreen also builds a new
 * session first. UIBack picks a step according to the popups that are open. The order of the
 * awaited steps matters throughout, as later ones rely on what earlier ones have set.
 */
#include "Runtime/GameCommands/AsyncCommands/FlowCommands.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "Engine/Data/Resources.h"
#include "GameModel/PlayerData/Player.h"
#include "GameModel/Services/Analytics/AttributionAnalytics.h"
#include "GameModel/Services/Analytics/MobileAnalyticsProvider.h"
#include "GameModel/Services/SoundEffects/AudioPlayer.h"
#include "GameModel/Services/SoundEffects/SoundEffectsService.h"
#include "GameModel/Services/Spawners/ActorPool.h"
#include "GameModel/UIModel/UINavigation.h"
#include "Runtime/GameCommands/Commands/SaveGame.h"
#include "Runtime/GameCommands/Commands/SessionCommands.h"
#include "Runtime/GameEvents/GlobalEvents.h"
#include "Runtime/GameUtilities/Functions/LevelGenerationUtils.h"
#include "Runtime/GameUtilities/Functions/RunKitUtils.h"
#include "Utils/Collections/CollectionsExtensions.h"
#include "Utils/EngineUtils/Extensions/ApplicationExtensions.h"

namespace Runtime::GameCommands::AcyncCommands {

using namespace Engine;
using GameModel::Services::SoundEffects::MusicType;

void RefreshLevel::Describe(MemberTable& members) {
  members.Inject("player", player);
  members.Inject("navigation", navigation);
  members.Inject("globalEvents", globalEvents);
  members.Inject("actorPool", actorPool);
  members.Inject("soundsService", soundsService);
  members.Inject("analyticsProvider", analyticsProvider);
  members.Inject("attributionAnalytics", attributionAnalytics);
  members.Inject("saveGame", saveGame);
}

Task<> RefreshLevel::Execute() {
  globalEvents->LevelRefreshStarted.Raise();
  // Progress is settled before the save, so that the saved game already stands at the level about
  // to be loaded.
  ApplyPendingProgress();
  saveGame->Execute();
  co_await navigation->CloseAllPopupsAsync();

  // What is pooled belongs to no scene: a grenade still in the air would land in the next level,
  // and its guards would hear the last shot of this one.
  actorPool->ReturnAllActors();
  soundsService->ReturnAllSoundCues();
  navigation->UnloadLevels().Forget();
  // The id can be read only after ApplyPendingProgress has moved the session on to its new level.
  const std::string levelId = player->Session.CurrentLevelId();
  if (!Resources::Find("scenes", levelId)) {
    throw MissingError("LevelGeneration.csv: there is no scene '" + levelId + "'");
  }
  co_await navigation->LoadScene(levelId);

  const std::string event = "levelRefreshed_" + levelId;
  analyticsProvider->SendEvent(event);
  attributionAnalytics->SendEvent(event, player->Session.CurrentLevel);
  // Listeners hear this only after the new scene has been loaded.
  globalEvents->LevelRefreshFinish.Raise();
}

void RefreshLevel::ApplyPendingProgress() {
  auto& session = player->Session;
  const auto numberOf = [](const auto& generated) { return generated.first; };
  // The number is held in 64 bits so that adding one to it below can't overflow an int.
  const std::int64_t last =
      numberOf(Utils::Collections::WithMax(session.GeneratedLevels, numberOf));
  // Past the last level it wraps around to the first.
  const auto wrapped = static_cast<int>(session.PendingLevel % std::max<std::int64_t>(last + 1, 1));
  // With 10 as the last level, a pending 10 stays 10, while 11 leaves a remainder of 0 and is
  // raised to 1. A pending level of 0 becomes 1 in the same way.
  session.PendingLevel = std::max(wrapped, 1);
  session.ApplyPendingLevel();
  session.ApplyPendingHearts();
  // The record only grows: wrapping around to level 1 does not lower it.
  player->MaxLevel = std::max(player->MaxLevel, session.PendingLevel);
}

void RestartLevel::Describe(MemberTable& members) {
  members.Inject("navigation", navigation);
  members.Inject("globalEvents", globalEvents);
  members.Inject("audioPlayer", audioPlayer);
  members.Inject("refreshLevel", refreshLevel);
  members.Inject("activatePlayer", activatePlayer);
}

Task<> RestartLevel::Execute() {
  // The screen must be fully shown before the refresh begins, so that it covers the change of
  // scenes.
  co_await navigation->LoadingScreen->Show();
  co_await refreshLevel->Execute();
  activatePlayer->Execute(false);
  audioPlayer->PlayLoop(MusicType::Combat1);
  // Hiding is not awaited, so the event below may be raised while the screen is still going away.
  navigation->LoadingScreen->Hide().Forget();
  globalEvents->PlayerActivated.Raise();
}

void ToMainScreen::Describe(MemberTable& members) {
  members.Inject("player", player);
  members.Inject("navigation", navigation);
  members.Inject("globalEvents", globalEvents);
  members.Inject("audioPlayer", audioPlayer);
  members.Inject("levelGenerationUtils", levelGenerationUtils);
  members.Inject("runKitUtils", runKitUtils);
  members.Inject("refreshLevel", refreshLevel);
  members.Inject("activatePlayer", activatePlayer);
}

Task<> ToMainScreen::Execute() {
  co_await navigation->LoadingScreen->Show();
  // The new session must be ready before the refresh, which wraps the pending level by the
  // generated levels, saves the player and loads the session's current level.
  StartNewSession();
  co_await refreshLevel->Execute();
  activatePlayer->Execute(true);
  // This has to follow the refresh, which closes all popups and would take the main screen with
  // them.
  navigation->OpenPopup("MainScreen").Forget();
  audioPlayer->PlayLoop(MusicType::Menu);
  navigation->LoadingScreen->Hide().Forget();
  globalEvents->ToMainScreen.Raise();
}

void ToMainScreen::StartNewSession() {
  // Until they have got further than this, players meet the same levels in every session.
  constexpr int LastBeginnerLevel = 5;

  runKitUtils->LeaveRun();
  // The session starts from a copy of the global inventory, and clearing first drops what the last
  // session had gathered.
  player->SessionInventory.Clear();
  player->SessionInventory.CopyFrom(player->GlobalInventory);
  player->Session.Reset();
  // A record of 5 still keeps the usual seed; from 6 on, each new session gets a random one. The
  // seed must be settled before the levels are generated.
  if (player->MaxLevel > LastBeginnerLevel) player->Session.RandomizeSeed();
  levelGenerationUtils->GenerateLevels();
}

void UIBack::Describe(MemberTable& members) {
  members.Inject("navigation", navigation);
  members.Inject("toMainScreen", toMainScreen);
}

Task<> UIBack::Execute() {
  // With no popup open, going back leaves the level for the main screen. On the main screen it
  // quits the game, and from another popup it goes one step back. Asking this first means that the
  // last popup is looked up only when there is one.
  if (!navigation->AnyPopupOpen()) {
    co_await toMainScreen->Execute();
  } else if (navigation->LastPopup() == "MainScreen") {
    Utils::EngineUtils::Extensions::ApplicationExtensions::Quit();
  } else {
    co_await navigation->Back();
  }
}

}  // namespace Runtime::GameCommands::AcyncCommands
