/*
 * Damages content files a line at a time and plays a short game on each result, to see whether the
 * game notices and names the file at fault. MutateAll surveys the files and draws the harms in the
 * parent process. Trials forks a child for each harm, which plays the game and hands its verdict
 * back as its exit status. The parent collects these, tells crashes and hangs by how the child
 * ended, and sums up.
 */
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Platform/TemporaryFolder.h"
#include "mutate/Damage.h"
#include "mutate/Trial.h"

namespace {

using namespace Mutate;

/// A trial's exit status. A reference has two ends, and the error may name the one that is intact.
enum Verdict { NoError = 10, NamesTheFile, NamesAnotherFile, NamesNoFile, Crash, Hang };

// In the order of Verdict, and indexed by its distance from NoError: Crash is 14, so its name is
// at 4.
constexpr std::array VerdictNames{"no error",      "names the file", "names another file",
                                  "NAMES NO FILE", "CRASH",          "HANG"};

/// A long file gets a set of harms for every so many lines.
constexpr int LinesPerRound = 40;

struct Options {
  std::vector<std::string> paths{""};
  unsigned seed = 1;
  int rounds = 1;
  unsigned jobs = 1;
  bool draw = false;
  bool verbose = false;
};

/// Counted in processor time, so that a busy machine makes no hang.
void LimitThisProcess() {
  // The soft limit sends SIGXCPU after 30 seconds, which AwaitOne reads as a hang. The hard limit
  // kills a process that outlives it.
  const rlimit seconds{30, 31};
  setrlimit(RLIMIT_CPU, &seconds);
#ifndef __SANITIZE_ADDRESS__
  // Makes runaway allocations fail at 2 GiB. AddressSanitizer maps far more than that for itself,
  // so its builds go without.
  const rlimit bytes{2UL << 30, 2UL << 30};
  setrlimit(RLIMIT_DATA, &bytes);
#endif
}

Verdict Judge(const ContentFile& file, const std::optional<std::string>& error) {
  if (!error) return NoError;
  const auto names = [&](const std::string& text) {
    return error->find(text) != std::string::npos;
  };
  // Asked first, because the file's own name also contains one of the suffixes below. Only the
  // file name is compared, as the damaged copy lies in another folder.
  if (names(file.Path.filename())) return NamesTheFile;
  return names(".yaml") || names(".csv") ? NamesAnotherFile : NamesNoFile;
}

/// Each trial has a process of its own, so that a crash or a hang is one line of the report.
class Trials {
 public:
  explicit Trials(const Options& options) : options(options) {}

  void Start(const ContentFile& file, const DamagedText& damaged, const Occasion& occasion) {
    while (running.size() >= options.jobs) AwaitOne();
    const std::string title =
        fmt::format("{}/{}:{}", file.Folder, file.Path.filename().string(), damaged.Change);
    // Text still in the buffer would be copied by the fork and printed by both processes.
    std::fflush(stdout);
    if (const pid_t child = fork(); child != 0) {
      if (child < 0) throw std::runtime_error("Cannot start a process");
      running[child] = title + ", in " + occasion.Level;
      return;
    }

    // From here on only the child runs. The limits must not touch the parent, which plays the
    // survey's games itself.
    LimitThisProcess();
    const auto assets = scratch.Path() / std::to_string(getpid());
    std::filesystem::create_directories(assets / file.Folder);
    // The stream closes at the end of this statement, so the file is complete before the game
    // reads it.
    std::ofstream(assets / file.Folder / file.Path.filename(), std::ios::binary) << damaged.Text;
    const auto error = Play(occasion, {assets, options.draw});
    const Verdict verdict = Judge(file, error);
    // Printed by the child, since the exit status cannot carry the error's text.
    if (verdict == NamesNoFile || options.verbose) {
      Report(verdict, title + ": " + error.value_or(""));
    }
    std::filesystem::remove_all(assets);
    // Ends without running destructors, which would act on what the child shares with the parent.
    // Returning instead would carry on the parent's loop in the child.
    std::_Exit(verdict);
  }

  /// True when nothing crashed or hung, and every error named a file.
  bool Finish() {
    while (!running.empty()) AwaitOne();
    for (const auto& [verdict, count] : counts) Report(verdict, std::to_string(count));
    // The map is sorted, so its last key is the worst verdict. A run without any trials counts as
    // a failure.
    return !counts.empty() && counts.rbegin()->first < NamesNoFile;
  }

 private:
  static void Report(Verdict verdict, const std::string& text) {
    fmt::print("{}: {}\n", VerdictNames[verdict - NoError], text);
    std::fflush(stdout);
  }

  void AwaitOne() {
    int status = 0;
    // Takes whichever child ends first. At least one must be running, or there is no title to
    // extract.
    const std::string title = running.extract(wait(&status)).mapped();
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
    if (code >= NoError && code <= NamesNoFile) {
      ++counts[static_cast<Verdict>(code)];
      return;
    }
    // Any exit status outside the verdicts, such as 1, also lands here and counts as a crash.
    const Verdict verdict = WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU ? Hang : Crash;
    ++counts[verdict];
    Report(verdict, title);
  }

  const Options& options;
  Engine::TemporaryFolder scratch;
  std::map<pid_t, std::string> running;
  std::map<Verdict, int> counts;
};

bool MutateAll(const Options& options) {
  Survey survey;
  Trials trials(options);
  for (const ContentFile& file : survey.Files()) {
    const auto matches = [&](const std::string& part) {
      return file.Path.string().find(part) != std::string::npos;
    };
    if (std::ranges::none_of(options.paths, matches)) continue;

    std::ifstream stream(file.Path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(stream), {}};
    // From the file's name, so that it gets the same harms when it is run alone.
    const std::string key = fmt::format("{}/{}/{}", options.seed, file.Folder, file.Name());
    std::seed_seq seed(key.begin(), key.end());
    std::mt19937 random(seed);

    // A file with 100 line breaks gets 1 + 100 / 40 = 3 rounds, and so nine trials, when the
    // option is 1.
    const auto rounds = options.rounds * (1 + std::ranges::count(text, '\n') / LinesPerRound);
    for (int round = 0; round < rounds; ++round) {
      const auto occasion = survey.OccasionFor(file, random());
      if (!occasion) {
        fmt::print("never read: {}/{}\n", file.Folder, file.Name());
        break;
      }
      // Damage runs in the parent, before the fork. In the child, its draws would not advance the
      // parent's generator, and later harms would repeat them.
      for (const Harm harm : AllHarms) trials.Start(file, Damage(text, harm, random), *occasion);
    }
  }
  return trials.Finish();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App commandLine("Damages the content a line at a time, and plays each version.", "mutate");
  commandLine.add_option("PATH", options.paths, "Only the files whose path contains one of these");
  commandLine.add_option("--seed", options.seed, "Decides the lines and the slips");
  commandLine.add_option("--rounds", options.rounds, "How often each file gets each harm");
  // With no jobs allowed, Start would wait for a child before it had started one.
  commandLine.add_option("--jobs", options.jobs, "Trials at once")->check(CLI::PositiveNumber);
  commandLine.add_flag("--draw", options.draw, "Draw a frame of each trial");
  commandLine.add_flag("--verbose", options.verbose, "Print every trial, not only the bad ones");
  CLI11_PARSE(commandLine, argc, argv);

  // Set before the first fork, so that the children inherit it.
  Engine::Log::ShowErrorsOnTerminal(false);
  try {
    return MutateAll(options) ? 0 : 1;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
  }
}
