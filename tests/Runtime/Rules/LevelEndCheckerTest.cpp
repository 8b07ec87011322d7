/*
 * Checks when the level end checker declares a win or a loss, by killing actors and reading the
 * popup and the pending session values that follow.
 */
#include "Runtime/LevelEndCheck/LevelEndChecker.h"

#include "Support/RulesTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using LevelEndCheckerTest = RulesTest;

TEST_F(LevelEndCheckerTest, AWinGoesBeforeALossAndNothingIsTestedDuringAPause) {
  StartRun();
  commands.PauseGame->Execute();
  // Both end conditions come true during the pause, so the first test after it finds them
  // together. The win must count, and no heart be lost.
  Hero().ApplyEffect("Death");
  Kill("Guard 1");
  EXPECT_EQ(Popup(), "");

  commands.ResumeGame->Execute();
  Run(2);
  EXPECT_EQ(Popup(), "WinScreen");
  EXPECT_EQ(session.PendingLevel, 2);
  EXPECT_EQ(session.PendingHearts, 1);
}

TEST_F(LevelEndCheckerTest, AnyNumberOfRevivesResumesOneRoutine) {
  StartRun();
  Kill("Player");
  Finish(data.Navigation.Back());
  Hero().ApplyEffect("Revive");
  // A second routine would handle the win again and push the pending level to 3.
  Hero().ApplyEffect("Revive");
  Kill("Guard 1");
  EXPECT_EQ(Popup(), "WinScreen");
  EXPECT_EQ(session.PendingLevel, 2);
}

TEST_F(LevelEndCheckerTest, ALevelThatIsOnItsWayOutCanNoLongerEnd) {
  StartRun();
  // Lets the checker get going first, so that the event below has something to stop.
  RunFrames();
  events.LevelRefreshStarted.Raise();
  Kill("Player");
  Hero().ApplyEffect("Revive");
  Kill("Guard 1");
  EXPECT_EQ(Popup(), "");
}

TEST_F(LevelEndCheckerTest, AnUnknownConditionIsNamedWhenItIsReached) {
  WriteLevel("Yard", R"(
- template: LevelEndChecker
  LevelEndChecker:
    winConditionSets: []
    loseConditionSets: [{conditionInfos: [allenemiesdead, MoonIsFull]}]
)");
  StartRun();
  // Conditions are tried in order and the first fails while the guard lives, so the unknown name
  // is not reached yet.
  Run(1);
  EXPECT_THAT(TakeErrors(), ElementsAre());
  Kill("Guard 1");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("MoonIsFull")));
}

}  // namespace
