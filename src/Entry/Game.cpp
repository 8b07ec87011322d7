/*
 * Starts and stops one game: the constructor builds the world, applies the settings and registers
 * components and effects, `Boot` loads the first scene, and the destructor takes the world down.
 * Failures from `Boot` and from tasks that nobody observes end in `ReportUncaught`.
 */
#include "Entry/Game.h"

#include <exception>
#include <system_error>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Task.h"
#include "Engine/Data/Resources.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Services/Analytics.h"
#include "Entry/ComponentList.h"
#include "Entry/EffectList.h"

namespace Entry {
namespace {

void ReportUncaught(const std::exception_ptr& failure) {
  // Logged first, so the failure is passed to the log even if the report throws.
  Engine::Log::Exception(failure);
  Engine::CrashReporter::Get().ReportUncaught(failure);
}

}  // namespace

Game::Game(const GameSettings& settings) : world(std::in_place) {
  if (!settings.DataFolder.empty()) {
    // The game plays without the folder, and says so when it first tries to save.
    std::error_code ignored;
    std::filesystem::create_directories(settings.DataFolder, ignored);
    Engine::Log::OpenFile(settings.DataFolder / "hushfire.log");
  }
  Engine::Application::Get().DataFolder = settings.DataFolder;
  if (!settings.AssetFolder.empty()) Engine::Resources::Override(settings.AssetFolder);
  Engine::Random::Seed(settings.Seed);
  Engine::Tasks::SetUnobservedHandler(ReportUncaught);
  RegisterComponents();
  RegisterEffects();
}

Game::~Game() {
  // Done by hand, since members are otherwise destroyed after this body, when the log is already
  // closed.
  world.reset();
  Engine::Log::CloseFile();
}

void Game::Boot() {
  try {
    Engine::Scenes::Load("Entry");
  } catch (const std::exception&) {
    ReportUncaught(std::current_exception());
    Engine::Application::Get().Quit(1);
  }
}

}  // namespace Entry
