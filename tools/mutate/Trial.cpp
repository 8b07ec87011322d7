/*
 * Plays short scripted games and finds out which content files they load. Play runs one game and
 * returns the first error logged, while Survey calls it on the shipped content and remembers the
 * files loaded on each occasion. OccasionFor tries the cheapest answers first and plays a new game
 * only when no remembered one settles the question.
 */
#include "mutate/Trial.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Data/Resources.h"
#include "Engine/Platform/TemporaryFolder.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/World.h"
#include "GameModel/Game/GameData.h"
#include "playtest/Bot/Bot.h"
#include "playtest/Driver.h"
#include "playtest/GameView.h"
#include "playtest/Monkey.h"

namespace Mutate {
namespace {

using namespace Engine;
using namespace Playtest;

constexpr float BotSeconds = 15;
constexpr float MonkeySeconds = 8;

/// Damaged content may leave a button out of reach or a level that cannot be won. That is no error.
void AsFarAsItGoes(const std::function<void()>& step) {
  try {
    // Only the exception is dropped. An error that the step has logged has already reached the
    // listener in Play.
    step();
  } catch (const std::exception&) {
    return;
  }
}

void EnterLevel(Driver& driver, const std::string& level) {
  driver.Until("MainScreen", 2);
  driver.Tap("PlayButton");
  auto& session = Service<GameModel::Game::GameData>().Player.Session;
  if (session.CurrentLevelId() == level) return;
  // Puts the wanted level in the place of the session's current one, then has the game load it.
  session.GeneratedLevels.Set(session.CurrentLevel, level);
  driver.Debug("ApplyPendingLevel");
  driver.Wait(1);
}

void CopyTemplate(const std::string& name) {
  try {
    Template::Find(name).Instantiate();
  } catch (const std::exception& failure) {
    // Logged rather than dropped, so that a template that cannot be copied counts as the error of
    // the game.
    Log::Exception(failure);
  }
}

}  // namespace

std::optional<std::string> Play(const Occasion& occasion, const TrialSettings& settings,
                                const std::function<void()>& atTheEnd) {
  std::optional<std::string> firstError;
  // Listens before the driver exists, so that errors during the boot are caught too.
  const LogListener listener([&](LogLevel level, std::string_view message) {
    // A failed launch logs its memory dump ahead of its cause.
    if (level < LogLevel::Error || firstError || message.starts_with("LaunchFail:")) return;
    firstError = message;
  });

  const TemporaryFolder dataFolder;
  Driver driver({settings.AssetFolder, dataFolder.Path()}, {135, 240});
  AsFarAsItGoes([&] { EnterLevel(driver, occasion.Level); });
  if (!occasion.Template.empty()) CopyTemplate(occasion.Template);
  AsFarAsItGoes([&] { driver.Wait(0.1F); });
  if (settings.Draw) AsFarAsItGoes([&] { driver.Shot(dataFolder.Path() / "shot.png"); });
  AsFarAsItGoes([&] { Bot(driver).PlaySession(BotSeconds); });
  // Comes before the monkey, so files that only the monkey's menus load are not put down to the
  // occasion.
  atTheEnd();
  driver.LiftFingers();
  driver.SetKey("Escape", true);
  AsFarAsItGoes([&] { Monkey(driver, 1).Play(MonkeySeconds); });
  return firstError;
}

Survey::Survey() {
  const World world;
  for (const char* folder : {"tables", "settings", "scenes", "templates", "models", "animations"}) {
    for (const std::string& name : Resources::Names(folder)) {
      files.push_back({folder, *Resources::Find(folder, name)});
    }
  }
  for (const std::string& name : Resources::Names("scenes")) {
    if (Resources::LoadData("scenes", name)["plan"]) levels.push_back(name);
  }
}

std::optional<Occasion> Survey::OccasionFor(const ContentFile& file, std::size_t choice) {
  if (file.Folder == "tables") return Occasion{levels[choice % levels.size()]};
  if (file.Folder == "scenes" && std::ranges::count(levels, file.Name()) > 0) {
    return Occasion{file.Name()};
  }
  for (const std::string& level : levels) {
    if (Reads({level}, file)) return Occasion{level};
  }
  if (file.Folder == "templates" && Reads({levels.front(), file.Name()}, file)) {
    return Occasion{levels.front(), file.Name()};
  }
  // All levels have been played by now, so asking whether one reads the other file costs no new
  // game. What remains is a file that is loaded only through a template that no level uses.
  for (const ContentFile& other : files) {
    const Occasion occasion{levels.front(), other.Name()};
    const bool played = std::ranges::any_of(
        levels, [&](const std::string& level) { return Reads({level}, other); });
    if (other.Folder == "templates" && !played && Reads(occasion, file)) return occasion;
  }
  return std::nullopt;
}

bool Survey::Reads(const Occasion& occasion, const ContentFile& file) {
  // The entry is made before the game is played, and one game fills it for all files, not just the
  // one asked about.
  const auto [entry, isNew] = filesRead.try_emplace(occasion);
  std::set<ContentFile>& read = entry->second;
  if (!isNew) return read.contains(file);

  const auto error = Play(occasion, {}, [&] {
    for (const ContentFile& one : files) {
      if (Resources::IsLoaded(one.Folder, one.Name())) read.insert(one);
    }
  });
  if (error && occasion.Template.empty()) throw std::runtime_error(occasion.Level + ": " + *error);
  // The empty set stays in the map, so a template that fails is not played again.
  if (error) read.clear();
  return read.contains(file);
}

}  // namespace Mutate
