#include "Engine/Platform/Preferences.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Engine/Core/Application.h"
#include "Support/EngineTest.h"
#include "Support/FullDisk.h"

namespace {

using namespace Engine;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Each new `Preferences` reads the file as the next run of the game would.
class PreferencesTest : public EngineTest {
 protected:
  static bool Save(const std::string& text) {
    Preferences store;
    store.Set("Player", text);
    return store.Flush();
  }

  std::string Read(const std::string& name) const {
    std::ifstream stream(dataFolder.Path() / name);
    return {std::istreambuf_iterator<char>(stream), {}};
  }

  const std::filesystem::path file = dataFolder.Path() / "preferences.json";
};

TEST_F(PreferencesTest, OnlyWhatWasFlushedReachesTheNextRun) {
  Preferences store;
  store.Set("Player", "{\"name\":\"Zoë\"}\n");
  store.Set("Deleted", "x");
  store.Delete("Deleted");
  ASSERT_TRUE(store.Flush());
  store.Clear();

  EXPECT_EQ(Preferences().Find("Player"), "{\"name\":\"Zoë\"}\n");
  EXPECT_EQ(Preferences().Find("Deleted"), std::nullopt);
}

TEST_F(PreferencesTest, EveryUnreadableFileIsKeptUnderANameOfItsOwn) {
  const std::string texts[] = {"", "{\"Player\": \"cut sho", std::string("\xff\0\xfe", 3), "[1]",
                               std::string(100'000, '[') + std::string(100'000, ']')};
  for (const std::string& text : texts) {
    std::ofstream(file) << text;
    EXPECT_TRUE(Save("new"));
  }

  int number = 0;
  for (const std::string& text : texts) {
    const std::string name = "preferences.unreadable-" + std::to_string(++number) + ".json";
    EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() / name) && Read(name) == text) << name;
  }
}

TEST_F(PreferencesTest, TheTextsBesideAValueOfTheWrongTypeSurvive) {
  std::ofstream(file) << R"({"Other": 5, "Player": "rich"})";

  EXPECT_EQ(Preferences().Find("Player"), "rich");
  EXPECT_EQ(Preferences().Find("Player"), "rich");
  EXPECT_THAT(Read("preferences.unreadable-1.json"), HasSubstr("Other"));
}

TEST_F(PreferencesTest, KeepingATextAsideNeverReplacesOrRepeatsAnEarlierOne) {
  Preferences store;
  for (const char* text : {"first", "first", "second"}) {
    store.Set("Player", text);
    store.KeepAside("Player");
  }

  EXPECT_EQ(store.Find("Player.unreadable-1"), "first");
  EXPECT_EQ(store.Find("Player.unreadable-2"), "second");
}

TEST_F(PreferencesTest, AFullDiskLeavesTheOldStateAndIsReportedOnce) {
  ASSERT_TRUE(Save("old"));
  Preferences store;
  store.Set("Player", "new");
  bool saved = false;
  {
    const FullDisk full;
    saved = store.Flush() || store.Flush();
  }

  EXPECT_FALSE(saved);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot save")));
  EXPECT_EQ(Preferences().Find("Player"), "old");
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(Preferences().Find("Player"), "new");
}

TEST_F(PreferencesTest, AFolderThatCannotBeMadeStillLeavesAStoreInMemory) {
  std::ofstream(file) << "in the way";
  Application::Get().DataFolder = file / "below";
  Preferences store;
  store.Set("Player", "kept");

  EXPECT_FALSE(store.Flush());
  EXPECT_EQ(store.Find("Player"), "kept");
  EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(PreferencesTest, AKillAtAnyMomentLeavesTheOldStateOrTheNew) {
  const std::string first(20'000, 'a');
  const std::string second(30'000, 'b');
  ASSERT_TRUE(Save(first));

  for (int microseconds = 500; microseconds < 15'000; microseconds += 500) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      while (Save(second) && Save(first)) {
      }
      _exit(1);
    }
    usleep(microseconds);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    ASSERT_THAT(Preferences().Find("Player"), AnyOf(first, second));
  }
}

}  // namespace
