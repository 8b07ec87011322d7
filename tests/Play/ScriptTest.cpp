/*
 * Drives a running game through one-line text commands and checks the JSON that comes back. A test
 * first boots a game into `driver`, because the fixture dereferences it to run a command, and then
 * sends lines such as `bot`, `monkey`, `wait` or `state`. `state` reports popup, errors, actors
 * and buttons, so it serves both to judge a result and to compare two runs. The tests that count
 * steps aside or losses work a Bot directly, since they read its tally in `Played()`.
 */
#include "playtest/Script.h"

#include <filesystem>
#include <string>

#include "Engine/Core/Time.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Scenes.h"
#include "GameModel/Attributes/AttributesExtensions.h"
#include "Runtime/Behaviours/Health/Damage.h"
#include "Runtime/LevelEndCheck/LevelEndChecker.h"
#include "Support/GameTest.h"
#include "playtest/Bot/Bot.h"

namespace {

using namespace Playtest;
using testing::HasSubstr;
using Json = nlohmann::ordered_json;

class ScriptTest : public GameTest {
 protected:
  // A new Script is made for each line, so what lasts from one command to the next lives in the
  // driver and its game. Call this instead of `Run` where a refusal is expected or allowed.
  Json Answer(const std::string& line) { return Script(*driver, seed).Execute(line); }

  // A refusal marks the test as failed but doesn't stop it, and the answer is still returned.
  Json Run(const std::string& line) {
    Json answer = Answer(line);
    EXPECT_EQ(answer["ok"], true) << line << ": " << answer;
    return answer;
  }

  std::uint64_t seed = 0;
};

TEST_F(ScriptTest, TheBotFinishesASessionWithNoErrorLogged) {
  UseLevels({TestLevels::Market, TestLevels::LoneGuard});
  Boot();
  EXPECT_EQ(Run("bot 1500")["popup"], "SessionFinishScreen");
  EXPECT_EQ(Run("state")["errors"], 0);
}

TEST_F(ScriptTest, PlayedCountsEachTimeTheBotHadToStepAsideToGetFree) {
  UseLevels({TestLevels::LoneGuard});
  StartRun();
  // Held fast, as a corner that the body cannot round holds it: pushing gets the player nowhere.
  const GameModel::Attributes::FloatHandle speed =
      GameModel::Attributes::Movement_Speed(PlayerActor().Attributes);
  speed->SetMultiplier("Held", -1);
  Bot bot(*driver);
  EXPECT_THROW(bot.PlaySession(6), Failure);
  EXPECT_GE(bot.Played().front().StepsAside, 2);

  speed->RemoveMultiplier("Held");
  bot.PlaySession(60);
  // The same bot read at least 2 here after its first session, so `PlaySession` has to start its
  // tally afresh.
  EXPECT_EQ(bot.Played().front().StepsAside, 0);
  EXPECT_EQ(Answer("state")["errors"], 0);
}

TEST_F(ScriptTest, PlayedCountsALossExactlyWhenTheLevelIsLost) {
  // The level ends only when the test checks it, on the frame that it chooses.
  WriteAsset("templates/rules/LevelEndChecker.yaml", R"(
InjectComponent: {}
LevelEndChecker:
  automatic: false
  winConditionSets:
    - conditionInfos: [AllEnemiesDead]
  loseConditionSets:
    - conditionInfos: [PlayerIsDead]
)");
  UseLevels({TestLevels::LoneGuard});
  struct Case {
    const char* what;
    bool guardFalls;
    int framesToTheCheck;
    int losses;
  };
  // With the fall on frame 10, a delay of 0 checks on frame 10 and stops on 13; a delay of 20
  // checks on 30 and stops on 33. The last case meets the win and the loss condition together and
  // must count as no loss.
  for (const Case c : {Case{"checked on the frame of the fall", false, 0, 1},
                       {"checked later", false, 20, 1},
                       {"won with the player down", true, 20, 0}}) {
    SCOPED_TRACE(c.what);
    StartRun();
    const auto fell = [](Actor& actor) {
      actor.ApplyEffect("Damage",
                        Runtime::Behaviours::MakeDamagePacket(Data().Configs, 1e4F, 1e4F));
    };
    constexpr int Fall = 10;
    int frame = 0;
    Bot bot(*driver);
    bot.PlayUntil(
        [&] {
          if (++frame == Fall) {
            if (c.guardFalls) fell(*Data().Level.Enemies().at(0));
            fell(PlayerActor());
          }
          // Not an `else`: with a delay of 0 the fall and the check share a frame, and the fall
          // must come first.
          if (frame == Fall + c.framesToTheCheck) {
            Engine::Scenes::FindObject("LevelEndChecker")
                ->RequireComponent<Runtime::LevelEndCheck::LevelEndChecker>()
                .CheckConditions();
          }
          return frame > Fall + c.framesToTheCheck + 2;
        },
        10);
    EXPECT_EQ(bot.Played().back().Losses, c.losses);
  }
}

TEST_F(ScriptTest, StateTellsHowHighTheDrawnBodyOfEachActorReaches) {
  UseLevels({TestLevels::LoneGuard});
  StartRun();
  const auto heightOf = [](const Json& state, std::string_view type) {
    for (const Json& actor : state["actors"]) {
      if (actor["type"] == type) return actor["height"].get<double>();
    }
    // The 0 returned below would pass the check that a fallen body is under 0.9, so a missing
    // actor has to fail here.
    ADD_FAILURE() << "no " << type;
    return 0.0;
  };
  const Json standing = Run("state");
  EXPECT_THAT(heightOf(standing, "PistolGunner"),
              testing::AllOf(testing::Gt(1.6), testing::Lt(2.1)));

  Data().Level.Enemies().at(0)->ApplyEffect(
      "Damage", Runtime::Behaviours::MakeDamagePacket(Data().Configs, 1e4F, 1e4F));
  Run("wait 3");
  EXPECT_LT(heightOf(Run("state"), "PistolGunner"), 0.9);
}

TEST_F(ScriptTest, TheSameSeedAndScriptGiveTheSameStateWhetherOrNotAFrameIsDrawn) {
  const auto play = [this](bool draw) {
    // Whichever of the two plays runs first, the other must not start from its save.
    std::filesystem::remove(dataFolder.Path() / "preferences.json");
    StartRun(7);
    // The bot may run out of time here, which is no failure as long as both plays do the same.
    Answer("bot 25");
    if (draw) Run("shot " + (dataFolder.Path() / "a shot.png").string());
    Run("monkey 10");
    return Run("state");
  };

  EXPECT_EQ(play(false), play(true));
  EXPECT_EQ(Engine::Bitmap::Load(dataFolder.Path() / "a shot.png").Height, 960);
}

TEST_F(ScriptTest, TheMonkeyBreaksNothing) {
  // The loop counts in the fixture's own `seed`, so the game and the monkey's Script get the same
  // one.
  for (seed = 1; seed <= 3; ++seed) {
    Launch(seed);
    if (seed > 1) Run("debug Gems 5000");
    Run("monkey 60");
    const Json state = Run("state");
    EXPECT_GE(state["gems"], 0);
    EXPECT_GE(state["coins"], 0);
  }
}

TEST_F(ScriptTest, TheMonkeySeesALevelThatIsHeldWithNothingShownThatHoldsIt) {
  UseLevels({TestLevels::LoneGuard});
  StartRun();
  Engine::Time::Hold();
  const Json answer = Answer("monkey 10");
  // Unless a quit has booted a new game.
  if (Engine::Time::Held()) Engine::Time::Release();

  // Time is released before this line because a failed ASSERT leaves the test at once.
  ASSERT_EQ(answer["ok"], false);
  EXPECT_THAT(answer["error"].get<std::string>(), HasSubstr("nothing shown holds it"));
}

TEST_F(ScriptTest, AFingerOnAListedButtonPressesIt) {
  Launch();
  const Json state = Run("state");
  for (const Json& button : state["buttons"]) {
    if (!button["path"].get<std::string>().ends_with("/PlayButton")) continue;
    Run("down 4 " + std::to_string(button["x"].get<int>() + 5) + " " +
        std::to_string(button["y"].get<int>() + 5));
    Run("up 4");
  }
  // Also catches a list without the button: the loop then presses nothing and the main screen
  // stays up.
  Run("until none 2");
}

TEST_F(ScriptTest, AWrongCommandSaysWhyAndChangesNothing) {
  Launch();
  const Json before = Run("state");
  const std::pair<const char*, const char*> cases[] = {
      {"dance", "no command"},
      {"wait", "missing"},
      {"wait soon", "no number"},
      {"wait -1", "negative"},
      {"wait 1 2", "too many"},
      {"until WinScreen 0", "MainScreen"},
      {"bot 0", "ran out"},
      {"tap Nothing", "No object"},
      {"tap ContinueButton", "hidden"},
      {"up 3", "not down"},
      {"down -1 5 5", "id"},
      {"key Banana down", "no key"},
      {"key Left Shift", "'down'"},
      {"debug Wings", "no debug option"},
      {"debug Gems many", "no whole"},
      {"debug ResetPlayer 1", "no value"},
      {"shot /dev/null/a.png", "a.png"},
  };
  for (const auto& [line, reason] : cases) {
    // A command that wrongly succeeds has no `error`, and the empty default contains none of the
    // reasons.
    EXPECT_THAT(Answer(line).value("error", ""), HasSubstr(reason)) << line;
  }
  EXPECT_EQ(Run("state"), before);
}

}  // namespace
