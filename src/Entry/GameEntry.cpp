/*
 * Brings the game from a woken component to its main screen. `Boot` builds the game data,
 * registers all services, injects them, loads the tables, and only then loads the save and
 * preloads, since each step uses what the one before it left behind. `Launch` follows as a task of
 * its own. A failure in either goes through `ReportAndQuit` and is thrown on, so no later step
 * runs.
 */
#include "Entry/GameEntry.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Cheats/DebugOptions.h"
#include "Engine/Core/Application.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Services/Analytics.h"
#include "Utils/EngineUtils/Saves/SavedMembers.h"
#include "Utils/LightweightDI/DI.h"
#include "Utils/LightweightDI/Injection.h"

namespace Runtime::Entry {
namespace {

using namespace Engine;
using namespace Utils::LightweightDI;

Task<> StartAnalytics() {
  // Fetched here because the continuation runs on a worker, where systems cannot be looked up.
  AnalyticsSdk& analytics = AnalyticsSdk::Get();
  CrashReporter& crashReporter = CrashReporter::Get();
  // This function returns without waiting. The captured names are themselves references, so the
  // continuation reaches the two systems and not this function's ended frame.
  return analytics.CheckDependencies([&](DependencyStatus status) {
    // Logged and not thrown, so a device without the SDK's dependencies still gets through `Boot`,
    // with collection never switched on here.
    if (status != DependencyStatus::Available) {
      return Log::Error(fmt::format("The analytics SDK's dependencies are: {}", ToString(status)));
    }
    analytics.SetCollectionEnabled(true);
    Log::Info("The analytics SDK is initialised");
    crashReporter.SetUncaughtExceptionsFatal(false);
  });
}

}  // namespace

void GameEntry::Describe(MemberTable& members) {
  members.Field("ads", ads);
  members.Field("mainCamera", mainCamera);
  members.Field("mainCanvasRect", mainCanvasRect);
  members.Field("mainCanvasGraphicRaycaster", mainCanvasGraphicRaycaster);
  members.Field("eventSystem", eventSystem);
  members.Field("playerVirtualCamera", playerVirtualCamera);
  members.Field("uiRegistry", uiRegistry);
  members.Field("tutorialManager", tutorialManager);
  members.Field("tutorialUI", tutorialUI);
  members.Field("equipment", equipment);
  members.Field("attributionAnalytics", attributionAnalytics);
  members.Field("audioPlayer", audioPlayer);
}

void GameEntry::OnLink() {
  // The same twelve fields that `Describe` lists. A new reference belongs in both places, because
  // the code after this check dereferences them without asking.
  const bool complete = ads && mainCamera && mainCanvasRect && mainCanvasGraphicRaycaster &&
                        eventSystem && playerVirtualCamera && uiRegistry && tutorialManager &&
                        tutorialUI && equipment && attributionAnalytics && audioPlayer;
  if (!complete) throw std::invalid_argument("Every field of GameEntry must be set");
}

// The container was filled from members of this object, so it is emptied while they still exist.
void GameEntry::OnDestroy() { DI::Clear(); }

Task<> GameEntry::Boot() {
  // Made ahead of the `try`, because `ReportAndQuit` reads it in the handler.
  gameData = std::make_unique<GameModel::Game::GameData>();
  try {
    RegisterServices();
    InjectServices();
    LoadConfiguration();
    uiRegistry->RegisterPopups();
    // Not awaited: the boot carries on while the screen is being shown.
    gameData->Navigation.LoadingScreen->Show().Forget();
    attributionAnalytics->Init();
    co_await StartAnalytics();

    co_await globalCommands.LoadGame->Execute();
    Application::Get().TargetFrameRate = 60;
    actorPool.Preload();
    soundsService.Preload();
    equipment->Init();
  } catch (const std::exception&) {
    ReportAndQuit(std::current_exception());
    throw;
  }
  // Outside the `try`, as `Launch` has a handler of its own; a failure there is reported once.
  Launch().Forget();
}

void GameEntry::RegisterServices() {
  DI::SetDefault(std::make_shared<DI>());
  IServiceContainer& container = DI::Default();
  RegisterPublicMembers(container, *gameData);
  RegisterPublicMembers(container, globalConditions);
  RegisterPublicMembers(container, globalCommands);
  RegisterPublicMembers(container, gameUtils);
  RegisterPublicMembers(container, *this);

  // Neither `ads` nor this wrapper is among the `PublicMembers`, so the wrapper is registered here
  // and both are resolved by name in `InjectServices`.
  adsService = std::make_unique<GameModel::Services::Advertisment::AdsServiceWrapper>(*ads);
  RegisterWithInterfaces(container, *adsService);
}

void GameEntry::InjectServices() {
  Resolve(Cheats::DebugOptions::Current());
  Resolve(*ads);
  Resolve(*adsService);

  ResolveMembers(*this);
  ResolveMembers(globalConditions);
  ResolveMembers(globalCommands);
  ResolveMembers(globalEvents);
  ResolveMembers(gameUtils);
}

void GameEntry::LoadConfiguration() {
  // Half a configuration would make a sound record look broken, and the next save would mend it.
  if (!configsLoader.Load(gameData->Configs)) throw DataError("The tables could not be loaded");
  // Tables can load and still lack this row. Throwing here ends the boot before `LoadGame` runs.
  if (!gameData->Configs.Players.Contains("StarterPlayer")) {
    throw DataError("Players.csv: there is no 'StarterPlayer'");
  }
  gameUtils.ConfigUtils.PostProcess();
  localization.UpdateTranslations();
}

Task<> GameEntry::Launch() {
  try {
    co_await globalCommands.ToMainScreen->Execute();
  } catch (const std::exception&) {
    ReportAndQuit(std::current_exception());
    throw;
  }
}

void GameEntry::ReportAndQuit(const std::exception_ptr& failure) const {
  // Asked for first, so that the request and its status of 1 stand even if building the dump
  // throws.
  Application::Get().Quit(1);
  const auto dump = std::make_exception_ptr(std::runtime_error(fmt::format(
      "LaunchFail:\nPlayerMemoryDump:\n{}\nConfigsMemoryDump:\n{}",
      Utils::EngineUtils::Saves::Serialize(gameData->Player), gameData->Configs.ToJson())));
  CrashReporter::Get().ReportException(failure);
  Log::Exception(dump);
  CrashReporter::Get().ReportException(dump);
}

}  // namespace Runtime::Entry
