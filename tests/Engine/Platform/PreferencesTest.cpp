/*
 * Checks that saved texts survive from one run to the next, through unreadable files, full disks
 * and kills in the middle of a save. A typical test puts a file in the data folder, saves through
 * one store and then looks through a fresh one, or reads the raw bytes of the files left there.
 * Kills happen in forked children, so that the test itself lives on to inspect the folder. One
 * test traces the child and strikes it at every system call in turn, another kills it after
 * growing delays.
 */
#include "Engine/Platform/Preferences.h"

#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include <fmt/format.h>

#include "Engine/Core/Application.h"
#include "Support/EngineTest.h"
#include "Support/FullDisk.h"

namespace {

using namespace Engine;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;

#if defined(__x86_64__)
/// How a save is cut short at one of its steps.
enum class Strike { Kill, FullDisk };

/// Whether this system lets a process trace its child.
bool Traceable() {
  const pid_t child = fork();
  // The child leaves by _exit, so it runs none of the exit handlers and flushes none of the
  // buffers it inherited from the test.
  if (child == 0) _exit(ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Runs the save in a child process that stops at each system call, and strikes it at its
/// `step`th: a kill there, or that call failing as on a full disk. False when the save ends first.
bool StrikeAt(int step, Strike strike, const std::function<void()>& save) {
  const pid_t child = fork();
  if (child == 0) {
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(1);
    // Waits for the parent, which must set its tracing options before the first call of the save.
    raise(SIGSTOP);
    save();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // The child dies with its tracer, so an aborted test leaves no stopped process behind.
  ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  // Only calls that store something can meet a full disk; the others pass.
  const std::set<long> storing = {SYS_write,    SYS_pwrite64,  SYS_fsync,  SYS_fdatasync,
                                  SYS_openat,   SYS_link,      SYS_linkat, SYS_rename,
                                  SYS_renameat, SYS_renameat2, SYS_mkdir,  SYS_mkdirat};
  user_regs_struct registers{};
  for (int call = 0; call < step;) {
    // Each call stops the child twice: as it begins and as it returns.
    for (int stop = 0; stop < 2; ++stop) {
      ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
      waitpid(child, &status, 0);
      // The child ended before its `step`th call, which tells the caller that every step has had
      // its turn.
      if (WIFEXITED(status) || WIFSIGNALED(status)) return false;
      ptrace(PTRACE_GETREGS, child, nullptr, &registers);
      // A kill can strike at every call, a full disk just at those in the set.
      const bool counts = strike == Strike::Kill || storing.contains(registers.orig_rax);
      // Leaves at the beginning of the call, before the kernel has carried it out. `call` now
      // equals `step`, so the outer loop ends as well.
      if (stop == 0 && counts && ++call == step) break;
    }
  }
  if (strike == Strike::FullDisk) {
    registers.orig_rax = -1;  // The call is skipped, and answers that there is no room.
    ptrace(PTRACE_SETREGS, child, nullptr, &registers);
    ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
    waitpid(child, &status, 0);
    // Set when the call returns, since a value set earlier would be overwritten. The C library
    // turns the negative number into errno for the child.
    registers.rax = -ENOSPC;
    ptrace(PTRACE_SETREGS, child, nullptr, &registers);
    // From here the child runs on untraced and deals with the failure in its own way.
    ptrace(PTRACE_DETACH, child, nullptr, nullptr);
  } else {
    kill(child, SIGKILL);
  }
  // Waits until the child is gone, so that the folder no longer changes when the caller looks at
  // it.
  waitpid(child, &status, 0);
  return true;
}
#endif

/// Each new `Preferences` reads the file as the next run of the game would.
class PreferencesTest : public EngineTest {
 protected:
  static bool Save(const std::string& text) {
    Preferences store;
    store.Set("Player", text);
    return store.Flush();
  }

  // A file that is missing reads as an empty text, so a test that cares must ask whether it
  // exists.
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
  // Not flushed, so it may empty this store but not the file.
  store.Clear();

  EXPECT_EQ(Preferences().Find("Player"), "{\"name\":\"Zoë\"}\n");
  EXPECT_EQ(Preferences().Find("Deleted"), std::nullopt);
}

TEST_F(PreferencesTest, EveryUnreadableFileIsKeptUnderANameOfItsOwn) {
  // The third text holds a zero byte, so its length is given. The last is well formed but nested
  // 100,000 deep, which would exhaust the stack of a reader that recurses without a limit.
  const std::string texts[] = {"", "{\"Player\": \"cut sho", std::string("\xff\0\xfe", 3), "[1]",
                               std::string(100'000, '[') + std::string(100'000, ']')};
  for (const std::string& text : texts) {
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // Save reads it. Each round leaves a good file, which the next one overwrites, so the names
    // count up in the order of the texts.
    std::ofstream(file) << text;
    EXPECT_TRUE(Save("new"));
  }

  int number = 0;
  for (const std::string& text : texts) {
    const std::string name = "preferences.unreadable-" + std::to_string(++number) + ".json";
    EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() / name) && Read(name) == text) << name;
  }
}

TEST_F(PreferencesTest, AFolderInThePlaceOfTheFileIsMovedAside) {
  // Even a folder must not make the save fail; it is moved as it is and takes the first number.
  std::filesystem::create_directory(file);
  EXPECT_TRUE(Save("new"));
  EXPECT_TRUE(std::filesystem::is_directory(dataFolder.Path() / "preferences.unreadable-1.json"));
  EXPECT_EQ(Preferences().Find("Player"), "new");
}

TEST_F(PreferencesTest, TheTextsBesideAValueOfTheWrongTypeSurvive) {
  std::ofstream(file) << R"({"Other": 5, "Player": "rich"})";

  // Looked up by two stores in turn, because putting the original aside must not cost the next run
  // the texts that were fine.
  EXPECT_EQ(Preferences().Find("Player"), "rich");
  EXPECT_EQ(Preferences().Find("Player"), "rich");
  EXPECT_THAT(Read("preferences.unreadable-1.json"), HasSubstr("Other"));
}

#if defined(__x86_64__)
TEST_F(PreferencesTest, AKillOrAFullDiskAtAnyStepOfASaveThatKeepsAFileAsideLosesNothing) {
  if (!Traceable()) GTEST_SKIP() << "This system lets no process trace another.";
  const std::string unread = R"({"Junk": 5, "Player": "old"})";
  for (const Strike strike : {Strike::Kill, Strike::FullDisk}) {
    int steps = 0;
    for (int step = 1;; ++step) {
      // Every step starts from the same folder, without files that an earlier strike left, so the
      // count below concerns this strike alone.
      std::filesystem::remove_all(dataFolder.Path());
      std::filesystem::create_directory(dataFolder.Path());
      std::ofstream(file) << unread;
      const bool struck = StrikeAt(step, strike, [] {
        Preferences store;
        store.Set("Player", "new");
        static_cast<void>(store.Flush());
      });
      if (!struck) break;
      SCOPED_TRACE(
          fmt::format("{} at call {}", strike == Strike::Kill ? "a kill" : "a full disk", step));
      ++steps;

      std::multiset<std::string> kept;
      for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
        if (entry.path().filename() != "preferences.json")
          kept.insert(Read(entry.path().filename()));
      }
      // The original must still exist byte for byte, either in its place or as exactly one copy
      // under another name.
      EXPECT_TRUE(Read("preferences.json") == unread || kept.count(unread) == 1);
      // Opening a store after the strike must give a whole value; finding none would be a loss.
      EXPECT_THAT(Preferences().Find("Player"), AnyOf("old", "new"));
    }
    // Shows that the loop did strike, and did not pass because the first save ended at once.
    EXPECT_GT(steps, 3);
  }
}
#endif

TEST_F(PreferencesTest, KeepingATextAsideNeverReplacesOrRepeatsAnEarlierOne) {
  Preferences store;
  for (const char* text : {"first", "first", "second"}) {
    store.Set("Player", text);
    store.KeepAside("Player");
  }

  // The repeated text took no number of its own; otherwise the second would be found under 3.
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
    // The second attempt is made because the first fails. Both meet the full disk, but just one
    // error may be reported.
    saved = store.Flush() || store.Flush();
  }

  EXPECT_FALSE(saved);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot save")));
  EXPECT_EQ(Preferences().Find("Player"), "old");
  // With room again, the same store still holds the change and can write it.
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(Preferences().Find("Player"), "new");
}

TEST_F(PreferencesTest, AFolderThatCannotBeMadeStillLeavesAStoreInMemory) {
  std::ofstream(file) << "in the way";
  // The parent of this folder is a regular file, so no folder can be made below it.
  Application::Get().DataFolder = file / "below";
  Preferences store;
  store.Set("Player", "kept");

  EXPECT_FALSE(store.Flush());
  EXPECT_EQ(store.Find("Player"), "kept");
  EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(PreferencesTest, AKillAtAnyMomentLeavesTheOldStateOrTheNew) {
  // The texts differ in letter and length, so a mixture or a shortened one would equal neither.
  const std::string first(20'000, 'a');
  const std::string second(30'000, 'b');
  ASSERT_TRUE(Save(first));

  for (int microseconds = 500; microseconds < 15'000; microseconds += 500) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      // Saves in turn without end until the kill comes; the loop ends by itself just when a save
      // fails.
      while (Save(second) && Save(first)) {
      }
      _exit(1);
    }
    usleep(microseconds);
    kill(saver, SIGKILL);
    // The child must be gone before the file is read, or it could still be writing.
    waitpid(saver, nullptr, 0);
    ASSERT_THAT(Preferences().Find("Player"), AnyOf(first, second));
  }
}

}  // namespace
