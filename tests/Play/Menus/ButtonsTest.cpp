/*
 * Taps the buttons of menus, popups and the HUD and checks what opens, what closes and what holds
 * the level still. The game's clock and time scale tell whether the level stands, and a tap that
 * throws Failure tells that a button is out of reach. Tests that need a popup with other buttons
 * write its template first, since the launch has to find it.
 */
#include <fmt/format.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Canvas/EventSystem.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Services/Reports.h"
#include "GameModel/Input/InputData.h"
#include "GameModel/UIModel/UINavigation.h"
#include "Play/Menus/MenuTest.h"
#include "Runtime/Behaviours/AIStates/EnemyAI.h"
#include "Runtime/GameCommands/GlobalCommands.h"

namespace {

using namespace Playtest;

using ButtonsTest = MenuTest;

// Before the tap NoMoneyPopup lies over CharactersScreen, which lies over MainScreen. Going back
// from the newly opened popup shows how many of these were kept: both popups for Additive,
// CharactersScreen for Replace, and MainScreen alone for FromMain.
TEST_F(ButtonsTest, TheOpenModeDecidesWhatStaysBelowTheNewPopup) {
  struct Case {
    std::string_view mode;
    std::string_view below;
  };
  UseLevels({TestLevels::LoneGuard});
  for (const Case c : {Case{"Additive", "NoMoneyPopup"},
                       {"Replace", "CharactersScreen"},
                       {"FromMain", "MainScreen"}}) {
    SCOPED_TRACE(c.mode);
    WriteAsset("templates/NoMoneyPopup.yaml", fmt::format(R"(
template: PopupFrame
NoMoneyPopup: {{locker: Locker}}
children:
  - name: Opener
    template: Button
    InjectComponent: {{}}
    OpenPopupButton: {{popupId: NoMoneyItemPopup, openMode: {}}}
)",
                                                          c.mode));
    Launch();
    // With no gems the purchase below fails, which is what brings up NoMoneyPopup.
    SetGems(0);
    TapFor("SquadButton", "CharactersScreen");
    TapFor("HealthMeta/BuyButton", "NoMoneyPopup");

    std::vector<std::string> reports;
    const auto listening = Engine::Reports::Get().Sent.Subscribe(
        [&](std::string_view report) { reports.emplace_back(report); });
    driver->Tap("Opener");
    // The report of an opened popup does not go out with the tap: none is there at first, and
    // exactly one has come a second later.
    EXPECT_THAT(reports, testing::IsEmpty());
    driver->Wait(1);
    EXPECT_THAT(reports, testing::ElementsAre(testing::HasSubstr("popup_NoMoneyItemPopup")));
    Data().Navigation.Back().Forget();
    EXPECT_EQ(TopPopup(), c.below);
  }
}

TEST_F(ButtonsTest, TheSoundIsMutedFromTheSettingsWhichCloseWhenARunStarts) {
  UseLevels({TestLevels::LoneGuard});
  Launch();
  const auto& audio = Engine::GetSystem<Engine::AudioSystem>();
  auto& volume = Data().Player.Settings.MasterVolume;
  EXPECT_THROW(driver->Tap("SoundButton"), Failure);

  driver->Tap("SettingsButton");
  driver->Tap("SoundButton");
  EXPECT_EQ(volume.Value(), 0);
  // The two scales differ: a setting of 0 means mute, whereas the audio system is muted at -80 or
  // less and its 0 is audible.
  EXPECT_LE(audio.Volume(), -80);

  // The button does not mute from here: a tap at 0.5 must bring the audio system to 0.
  volume.SetValue(0.5F);
  driver->Wait(0.1F);
  driver->Tap("SoundButton");
  EXPECT_EQ(audio.Volume(), 0);

  TapFor("PlayButton", "none");
  EXPECT_THROW(driver->Tap("SoundButton"), Failure);
  driver->Tap("SettingsButton");
  driver->Tap("SoundButton");
  EXPECT_EQ(volume.Value(), 0);

  // A new launch must find the mute in the saved settings.
  Launch();
  EXPECT_LE(Engine::GetSystem<Engine::AudioSystem>().Volume(), -80);
}

TEST_F(ButtonsTest, TheSettingsHoldTheLevelStillUntilTheyCloseByWhicheverWay) {
  struct Case {
    std::string_view way;
    bool inARun;
    std::function<void()> close;
  };
  // Looked up at each call, so that it finds the service of the game that the current case has
  // started. Without auto& the lambda would return a copy.
  const auto commands = []() -> auto& { return Service<Runtime::GameCommands::GlobalCommands>(); };
  UseLevels({TestLevels::LoneGuard});
  for (const Case& c : std::initializer_list<Case>{
           {"their own button", true, [&] { driver->Tap("SettingsButton"); }},
           {"Home", true, [&] { TapFor("HomeButton", "MainScreen"); }},
           {"a level refresh", true,
            [&] {
              commands().RefreshLevel->Execute().Forget();
              driver->Until("none", 5);
            }},
           {"a restart", true,
            [&] {
              commands().RestartLevel->Execute().Forget();
              driver->Until("none", 5);
            }},
           {"Play, on the main screen", false, [&] { TapFor("PlayButton", "none"); }}}) {
    SCOPED_TRACE(c.way);
    if (c.inARun) {
      StartRun();
    } else {
      Launch();
    }
    driver->Tap("SettingsButton");
    const float opened = Engine::Time::Now();
    driver->Wait(1);
    // Exact equality is meant: the clock must not move at all during this second.
    EXPECT_EQ(Engine::Time::Now(), opened);

    c.close();
    EXPECT_THROW(driver->Tap("SoundButton"), Failure);
    EXPECT_EQ(Engine::Time::Scale(), 1);
    driver->Wait(0.5F);
    EXPECT_GT(Engine::Time::Now(), opened);
  }
}

TEST_F(ButtonsTest, WhatLiesOverALevelHoldsItAndGivesBackTheSpeedThatItHad) {
  struct Case {
    std::string_view over;
    std::function<void()> open;
    std::function<void()> close;
  };
  // The armory can come up over the open settings only by the game's own doing: the menu takes
  // the touch that would ask for it.
  const auto openArmory = [&] {
    Service<GameModel::UIModel::UINavigation>().OpenPopup("WeaponsScreen").Forget();
    driver->Until("WeaponsScreen", 2);
  };
  // In the third case a single tap on ReadyButton has to clear both layers, as the checks after
  // closing want the settings gone as well.
  const std::initializer_list<Case> cases{
      {"the settings", [&] { driver->Tap("SettingsButton"); },
       [&] { driver->Tap("SettingsButton"); }},
      {"the armory", [&] { TapFor("ArmoryOffer", "WeaponsScreen"); },
       [&] { TapFor("ReadyButton", "none"); }},
      {"both",
       [&] {
         driver->Tap("SettingsButton");
         openArmory();
       },
       [&] { TapFor("ReadyButton", "none"); }},
  };
  UseLevels({TestLevels::LoneGuard});
  for (const float speed : {1.F, 0.25F}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(fmt::format("{} at {}", c.over, speed));
      StartRun();
      Actor& guard = *Data().Level.Enemies().at(0);
      if (speed < 1) {
        // Slows time to the 0.25 that is asserted below, once a frame has run.
        PlayerActor().ApplyEffect("LightningReflexes", Data().Configs.Attributes.At("SlowMoItem"));
      }
      driver->RunFrame();
      ASSERT_EQ(Engine::Time::Scale(), speed);

      c.open();
      const float opened = Engine::Time::Now();
      const float alert = guard.GetEffect<Runtime::Behaviours::EnemyAI>()->Blackboard.Alert();
      // Looks at the clock after each frame, so that the message names the first one in which the
      // level moved.
      for (int frame = 0; frame < 60; ++frame) {
        driver->RunFrame();
        ASSERT_EQ(Engine::Time::Now(), opened) << "frame " << frame;
      }
      EXPECT_EQ(guard.GetEffect<Runtime::Behaviours::EnemyAI>()->Blackboard.Alert(), alert);
      EXPECT_THROW(driver->Tap("Tool1"), Failure);

      c.close();
      // Closing must give back the earlier speed: simply setting the scale to 1 would pass the
      // first round and fail the one at 0.25.
      EXPECT_EQ(Engine::Time::Scale(), speed);
      EXPECT_THROW(driver->Tap("SoundButton"), Failure);
    }
  }
}

TEST_F(ButtonsTest, UnderTheSettingsNoTouchReachesTheHudOrTheLevel) {
  UseLevels({TestLevels::LoneGuard});
  StartRun();
  std::vector<Engine::Rect> controls;
  for (const char* path : {"Hud/Tools/Column/Tool1", "Weapon1", "ArmoryOffer"}) {
    // Measured before the settings open, while the controls can still be reached. The same centres
    // must then hit the panel instead.
    controls.push_back(*Engine::GraphicRaycaster::ReachableRect(*Engine::Scenes::FindObject(path)));
  }
  driver->Tap("SettingsButton");
  for (const Engine::Rect& control : controls) {
    EXPECT_EQ(Engine::GraphicRaycaster::Raycast(control.Center())->Name(), "SettingsPanel");
  }
  // A finger that goes down on the level and drags by 200 must not steer the player while the
  // settings are open.
  driver->FingerDown(0, {270, 600});
  driver->FingerMove(0, {270, 400});
  driver->Wait(0.5F);
  driver->FingerUp(0);
  EXPECT_TRUE(
      Engine::IsZero(PlayerActor().Input->Input2D(GameModel::InputModel::Movement2D).Value()));

  driver->Tap("SettingsButton");
  driver->Wait(0.5F);
  EXPECT_NO_THROW(TapFor("ArmoryOffer", "WeaponsScreen")) << "the offer stood through the drag";
}

TEST_F(ButtonsTest, APlainContinueReloadsUnpaidAndARestartBeginsTheRunAgain) {
  // Replaces the lose screen by one with just the two plain buttons. The offset of -400 sets Anew
  // apart from GoOn, so that each can be tapped.
  WriteAsset("templates/LoseScreen.yaml", R"(
template: PopupFrame
LoseScreen: {locker: Locker}
children:
  - {name: GoOn, template: Button, InjectComponent: {}, ContinuePopupButton: {}}
  - {name: Anew, template: Button, InjectComponent: {}, RestartButton: {}, RectTransform: {position: [0, -400]}}
)");
  UseLevels({TestLevels::LoneGuard});
  StartRun();
  const int hearts = Session().Hearts;
  const auto loseAndTap = [&](std::string_view button) {
    driver->Debug("Coins", "7");
    Service<Runtime::GameCommands::GlobalCommands>().LoseLevel->Execute();
    driver->Until("LoseScreen", 2);
    TapFor(button, "none");
  };

  // Going on costs one heart and keeps the 7 coins.
  loseAndTap("GoOn");
  EXPECT_EQ(Session().Hearts, hearts - 1);
  EXPECT_EQ(SessionAmount("Coin"), 7);

  // Starts one heart short and with 7 coins again, so the checks show that a restart resets both.
  loseAndTap("Anew");
  EXPECT_EQ(Session().Hearts, hearts);
  EXPECT_EQ(SessionAmount("Coin"), 0);
}

}  // namespace
