/*
 * Opens rewarded advertisements from four buttons and checks that hasty taps neither close them
 * nor cost the reward, and that a request which fails or is cut off leaves time running. Openers()
 * pairs each button with the way to its screen and the sign that the reward has come, so that one
 * loop serves them all.
 */
#include <functional>
#include <string>

#include "Engine/Canvas/EventSystem.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Services/Ads.h"
#include "GameModel/Services/Advertisment/MediationAds.h"
#include "Play/Menus/MenuTest.h"
#include "Runtime/GameCommands/GlobalCommands.h"

namespace {

using namespace Playtest;

class AdvertisementTest : public MenuTest {
 protected:
  static Runtime::GameCommands::GlobalCommands& Commands() {
    return Service<Runtime::GameCommands::GlobalCommands>();
  }
  /// A button that opens an advertisement, and the way to the screen that carries it.
  struct Opener {
    const char* button;
    std::function<void()> reach;
    std::function<bool()> rewarded;
  };

  // The closures capture nothing but the fixture, so they stay valid after this function has
  // returned.
  std::vector<Opener> Openers() {
    const auto lost = [this] {
      StartRun();
      Commands().LoseLevel->Execute();
      driver->Until("LoseScreen", 2);
    };
    return {
        {"ExtraCard",
         [this] {
           StartRun();
           Commands().WinLevel->Execute();
           driver->Until("WinScreen", 2);
         },
         [] { return Shown("ExtraCard/Granted"); }},
        {"RewardedRetryButton", lost, [] { return SessionAmount("Coin") == 10; }},
        {"ReviveButton", lost, [] { return TopPopup() == "none"; }},
        {"WatchAdButton",
         [this] {
           Launch();
           SetGems(0);
           TapFor("ArmoryButton", "WeaponsScreen");
           driver->Tap("Minigun");
           TapFor("BuyButton", "NoMoneyPopup");
         },
         [] { return Gems() > 0; }},
    };
  }

  static Engine::RewardedAd& Placeholder() {
    return Engine::Scenes::FindObject("Advertisement")->RequireComponent<Engine::RewardedAd>();
  }
};

TEST_F(AdvertisementTest, TheTapsRightAfterTheOneThatOpensItNeitherCloseItNorCostTheReward) {
  UseLevels({TestLevels::LoneGuard, TestLevels::LoneGuard});
  for (const Opener& opener : Openers()) {
    SCOPED_TRACE(opener.button);
    opener.reach();
    // Taken as a point while the button can still be reached, because the second tap must land on
    // the same spot whatever covers it by then.
    const Engine::Vec2 opening =
        Engine::GraphicRaycaster::ReachableRect(OnScreen(opener.button))->Center();
    driver->TapAt(opening);
    driver->Wait(0.15F);
    driver->TapAt(opening);
    // Too early on purpose: the advertisement must still be showing after it.
    driver->Tap("CloseAdButton");
    EXPECT_TRUE(Placeholder().IsShowing());

    WatchAdvertisement();
    driver->Wait(1);
    EXPECT_TRUE(opener.rewarded());
  }
}

TEST_F(AdvertisementTest, ARequestThatFailsOrIsCutOffLetsGoOfTheLevel) {
  UseLevels({TestLevels::LoneGuard});
  struct Case {
    const char* fault;
    // One acts ahead of the tap, the other right after it, when the request has been made.
    std::function<void()> before, during;
    int errors;
  };
  const auto adapter = [] {
    return &Engine::Scenes::FindObject("Advertisement")
                ->RequireComponent<Services::Advertisement::MediationAds>();
  };
  for (const Case& c : {Case{"no placeholder", [] { Placeholder().Destroy(); }, [] {}, 1},
                        Case{"the service is gone", [] {}, [&] { adapter()->Destroy(); }, 0}}) {
    SCOPED_TRACE(c.fault);
    StartRun();
    Commands().LoseLevel->Execute();
    driver->Until("LoseScreen", 2);
    c.before();
    // Gives the change a frame to settle before the button is tapped.
    driver->RunFrame();
    driver->Tap("RewardedRetryButton");
    c.during();
    driver->Wait(0.5F);

    // A hold that outlived its request would leave the level standing still.
    EXPECT_FALSE(Engine::Time::Held());
    EXPECT_EQ(Engine::Time::Scale(), 1);
    EXPECT_EQ(TakeErrors().size(), c.errors);
  }
}

}  // namespace
