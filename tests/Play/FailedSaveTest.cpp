/*
 * Makes saves fail in two ways, by a full disk and by a directory that stands where the draft
 * preferences.json.new belongs, and checks the notice, the retries and the log. Each test blocks
 * the storage, causes a save by a command, lets time pass and then frees the storage. The waits
 * matter, since the outcome of a save shows only in a later frame.
 */
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Canvas/TextLabel.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Scenes.h"
#include "Runtime/GameCommands/Commands/SaveGame.h"
#include "Runtime/GameCommands/GlobalCommands.h"
#include "Support/FullDisk.h"
#include "Support/GameTest.h"

namespace {

using namespace Playtest;
using Runtime::GameCommands::Commands::SaveGame;
using testing::ElementsAre;
using testing::HasSubstr;

class FailedSaveTest : public GameTest {
 protected:
  /// The text of the notice that the saves fail, while it is shown.
  static std::optional<std::string> Notice() {
    const Engine::SceneObject* band = Engine::Scenes::FindObject("SaveNotice/Band");
    // A band that is inactive, by itself or through a parent, counts as not shown, just like one
    // that doesn't exist.
    if (!band || !band->ActiveInHierarchy()) return std::nullopt;
    return band->Find("Text")->RequireComponent<Engine::TextLabel>().Text();
  }

  static auto& Commands() { return Service<Runtime::GameCommands::GlobalCommands>(); }
};

TEST_F(FailedSaveTest, WhileTheSavesFailANoticeSaysWhyOverEveryScreenUntilOneSucceeds) {
  UseLevels({TestLevels::LoneGuard, TestLevels::LoneGuard});
  const auto draft = dataFolder.Path() / "preferences.json.new";
  struct Case {
    const char* notice;
    // The disk stays full for as long as the caller keeps the result. The other case returns an
    // empty optional and has to be undone by removing its directory.
    std::function<std::optional<FullDisk>()> block;
  };
  for (const Case& c : {Case{"Progress can't be saved: the storage is full",
                             [] { return std::optional<FullDisk>(std::in_place); }},
                        Case{"Progress can't be saved: the storage refuses it", [&] {
                               // No file can be opened for writing under a name that a directory
                               // holds.
                               std::filesystem::create_directory(draft);
                               return std::optional<FullDisk>();
                             }}}) {
    SCOPED_TRACE(c.notice);
    StartRun();
    EXPECT_EQ(Notice(), std::nullopt);
    const std::string saved = ReadDataFile("preferences.json");
    {
      const auto blocked = c.block();
      // The record is stored at the end of the frame, and the notice reads the outcome in the next.
      Commands().SaveGame->Execute();
      driver->Wait(0.05F);
      EXPECT_EQ(Notice(), c.notice) << "in the level";
      Commands().WinLevel->Execute();
      driver->Until("WinScreen", 2);
      EXPECT_EQ(Notice(), c.notice) << "on the win screen";
    }
    // remove() merely returns false when nothing has that name, so the line suits both cases.
    std::filesystem::remove(draft);
    EXPECT_EQ(ReadDataFile("preferences.json"), saved);
    // Exactly one error is expected for the whole streak, though the storage stayed blocked
    // through both the command and the win.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot save")));

    TapFor("ContinueButton", "none");
    EXPECT_EQ(Notice(), std::nullopt);
    EXPECT_NE(ReadDataFile("preferences.json"), saved);
  }
}

TEST_F(FailedSaveTest, AFailedSaveIsTriedAgainBySelfEvenWhilePausedUntilTheStorageTakesIt) {
  UseLevels({TestLevels::LoneGuard, TestLevels::LoneGuard});
  const auto draft = dataFolder.Path() / "preferences.json.new";
  // The record is a JSON string within the JSON store, so it takes a second parse to reach the
  // amount.
  const auto storedGems = [this] {
    const auto store = nlohmann::json::parse(ReadDataFile("preferences.json"));
    return nlohmann::json::parse(
               store["Player"].get<std::string>())["GlobalInventory"]["items"]["Gem"]["Amount"]
        .get<int>();
  };
  struct Case {
    const char* storage;
    std::function<void()> block, unblock;
  };
  // Lives outside the loop, so that one lambda can fill the disk and another free it later.
  std::optional<FullDisk> full;
  for (const Case& c : {Case{"full", [&] { full.emplace(); }, [&] { full.reset(); }},
                        Case{"refusing", [&] { std::filesystem::create_directory(draft); },
                             [&] { std::filesystem::remove(draft); }}}) {
    SCOPED_TRACE(c.storage);
    StartRun();
    c.block();
    Commands().WinLevel->Execute();
    driver->Until("WinScreen", 2);
    const int gems = Data().Player.Gems()->Amount();
    // The win has paid gems that the blocked storage has not taken yet.
    EXPECT_NE(storedGems(), gems);
    EXPECT_NE(Notice(), std::nullopt);

    // Paused before the storage is freed, so that the retry that succeeds must happen during the
    // pause.
    Commands().PauseGame->Execute();
    c.unblock();
    // One interval and a little more is enough for a retry, wherever between two tries the storage
    // was freed.
    driver->Wait(SaveGame::RetryInterval + 0.1F);
    EXPECT_EQ(Notice(), std::nullopt);
    EXPECT_EQ(storedGems(), gems) << "before anything else asks for a save";
    EXPECT_EQ(TopPopup(), "WinScreen");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot save")));
    Commands().ResumeGame->Execute();
  }
}

TEST_F(FailedSaveTest, ARetriedSaveLogsItsRecordOnceForAStreakOfFailures) {
  UseLevels({TestLevels::LoneGuard, TestLevels::LoneGuard});
  int records = 0;
  const Engine::LogListener listening([&](Engine::LogLevel, std::string_view message) {
    records += message.starts_with("Saved Player");
  });
  const auto draft = dataFolder.Path() / "preferences.json.new";
  StartRun();
  // Drops the records logged while the run was starting.
  records = 0;
  std::filesystem::create_directory(draft);
  Commands().SaveGame->Execute();
  driver->Wait(10 * SaveGame::RetryInterval);
  EXPECT_EQ(records, 1) << "for ten tries";

  std::filesystem::remove(draft);
  driver->Wait(SaveGame::RetryInterval + 0.1F);
  EXPECT_EQ(records, 2) << "with the one that the storage took";
  EXPECT_EQ(Notice(), std::nullopt);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot save")));
}

}  // namespace
