#include "playtest/Bot/Campaign.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Content/Rules/ContentRules.h"
#include "Runtime/GameUtilities/Functions/TransactionUtils.h"
#include "Support/GameTest.h"

namespace {

using namespace Playtest;

constexpr float SessionSeconds = 1500;

/// Saves and win screens report at this level when nothing is wrong.
bool IsRoutine(std::string_view warning) {
  return warning.starts_with("Loaded Player") || warning.starts_with("Saved Player") ||
         warning == "Cannot read Player: nothing is stored" ||
         warning.starts_with("Excluded Upgrades");
}

/// The shipped campaign, played by touch alone. Any other warning fails the test as an error does.
class LongCampaignTest : public GameTest {
 protected:
  ~LongCampaignTest() override { EXPECT_THAT(warnings, testing::IsEmpty()); }

  void LaunchNewSave(std::uint64_t seed) {
    driver.reset();
    std::filesystem::remove(dataFolder.Path() / "preferences.json");
    Launch(seed);
  }

  /// A first session from a new save on each of `count` seeds from `first` on.
  std::vector<SessionRecord> FirstStage(Skill skill, std::uint64_t first = 1, int count = 8) {
    std::vector<SessionRecord> sessions;
    for (std::uint64_t seed = first; seed < first + count; ++seed) {
      LaunchNewSave(seed);
      sessions.push_back(Campaign(*driver, skill).Play(1, SessionSeconds));
    }
    return sessions;
  }

  static int Losses(const SessionRecord& session) {
    int losses = 0;
    for (const LevelRecord& level : session.Levels) losses += level.Losses;
    return losses;
  }

  /// How many of them lost a heart.
  static int Hurt(const std::vector<SessionRecord>& sessions) {
    return static_cast<int>(std::ranges::count_if(
        sessions, [](const SessionRecord& session) { return Losses(session) > 0; }));
  }

  static int GemPrice(std::string_view transaction) {
    return Service<Runtime::TransactionUtils>().GemPrice(transaction);
  }

  std::set<std::string> warnings;
  Engine::LogListener warningListener{[this](Engine::LogLevel level, std::string_view message) {
    if (level == Engine::LogLevel::Warning && !IsRoutine(message)) warnings.emplace(message);
  }};
};

TEST_F(LongCampaignTest, ADecentPlayerFinishesTheFirstStageFromANewSaveWithoutALoss) {
  for (const SessionRecord& session : FirstStage(Skill::Decent)) {
    EXPECT_TRUE(session.Finished);
    EXPECT_EQ(Losses(session), 0);
  }
}

TEST_F(LongCampaignTest, SoDoesANoviceMoreOftenThanNot) {
  const auto sessions = FirstStage(Skill::Novice);
  EXPECT_GE(std::ranges::count_if(sessions, &SessionRecord::Finished), 5);
}

// Charging costs a heart in about two sessions of three. A share of so many sessions moves little
// with any one of them, so it tells that apart from a heart in every other session. They follow the
// eight seeds above.
constexpr std::uint64_t FirstSampleSeed = 9;
constexpr int SampleSessions = 32;

TEST_F(LongCampaignTest, ChargingCostsAHeartInHalfOfTheFirstSessionsYetANoviceFinishesMost) {
  const auto sessions = FirstStage(Skill::Novice, FirstSampleSeed, SampleSessions);
  const auto finished = std::ranges::count_if(sessions, &SessionRecord::Finished);
  EXPECT_GE(2 * Hurt(sessions), SampleSessions) << Hurt(sessions) << " lost a heart";
  EXPECT_GE(4 * finished, 3 * SampleSessions) << finished << " finished";
}

TEST_F(LongCampaignTest, SneakingCostsNoHeartInThoseSessions) {
  const auto sessions = FirstStage(Skill::Decent, FirstSampleSeed, SampleSessions);
  EXPECT_EQ(Hurt(sessions), 0);
  EXPECT_TRUE(std::ranges::all_of(sessions, &SessionRecord::Finished));
}

TEST_F(LongCampaignTest, WithoutUpgradesANoviceFailsInTheLaterStages) {
  for (const int stage : {2, 3}) {
    int wins = 0;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      LaunchNewSave(seed);
      Data().Player.StageData.StageStatus.Set(stage - 1, true);
      // The main screen sees which stages are open when it comes up again.
      TapFor("Missions/Jungle", "MainScreen");
      wins += Campaign(*driver, Skill::Novice).Play(stage, SessionSeconds).Finished;
    }
    EXPECT_LE(wins, 1) << "stage " << stage;
  }
}

TEST_F(LongCampaignTest, AFirstSessionAffordsAWeaponAndAnUpgradeButACharacterTakesTwoOrThree) {
  LaunchNewSave(1);
  Bot(*driver).PlayUntil([] { return Session().CurrentLevel == 4; }, SessionSeconds);
  EXPECT_TRUE(Service<Runtime::TransactionUtils>().CanAffordTransaction("WeaponsT1-AssaultRifle"));

  const int gift = Data().Configs.StarterPlayer()->Gems()->Amount();
  PlayUntil("SessionFinishScreen", SessionSeconds);
  TapFor("ContinueButton", "MainScreen");
  const int earned = Data().Player.Gems()->Amount() - gift;
  EXPECT_GE(earned, GemPrice("MetaUpgrades-HealthMeta1"));
  EXPECT_LT(gift + earned, GemPrice("Characters-Sheriff"));
  EXPECT_GE(gift + 3 * earned, GemPrice("Characters-Sheriff"));
}

TEST_F(LongCampaignTest, EarnedGemsCarryAPlayerThroughEveryStageAndEveryLevelIsWon) {
  LaunchNewSave(1);
  Campaign campaign(*driver);
  const std::vector<std::string> levels = ContentRules::LevelIds(Data().Configs);
  std::set<std::string> unbeaten(levels.begin(), levels.end());
  const auto tickOff = [&](SessionRecord session) {
    if (!session.Finished) session.Levels.pop_back();
    for (const LevelRecord& level : session.Levels) unbeaten.erase(level.Id);
  };
  for (const SessionRecord& session : campaign.Finish(10 * SessionSeconds)) tickOff(session);

  // The levels that were not drawn come up in replays.
  for (const auto& [stage, slots] : Data().Configs.Levels) {
    for (const auto& slot : slots) {
      for (const std::string& level : slot.LevelSet) {
        for (int replays = 0; replays < 20 && unbeaten.contains(level); ++replays) {
          tickOff(campaign.Play(stage, SessionSeconds));
        }
      }
    }
  }
  EXPECT_THAT(unbeaten, testing::IsEmpty());
}

}  // namespace
