/*
 * Buys characters, upgrades, weapons and tools with gems, and tools with coins inside a level,
 * then checks that each purchase is paid once, shown on its page and present in the run. The
 * fixture launches a game with a set number of gems and drives it by taps; prices come from the
 * game's own transactions rather than from numbers written here. A second Launch on the same data
 * folder stands for closing and reopening the game, which is how the tests see what was saved.
 * Some tests replace a page's template before launching to try pages put together differently.
 */
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/ScrollView.h"
#include "Engine/Core/Time.h"
#include "Play/Menus/MenuTest.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"
#include "Runtime/GameCommands/GlobalCommands.h"

namespace {

using namespace Playtest;
using Engine::Color;
using Engine::Image;
using Runtime::Behaviours::Loadout;

/// Walking up from the start ends in the left slot of a tool shop.
constexpr const char* ToolStall = R"(
base: JungleLevel
plan: |
  ###########
  #.a.......#
  #.........#
  #########.#
  #....s....#
  #.........#
  #.........#
  #..P......#
  ###########
objects:
  - {template: ToolShop, at: $s}
  - {template: Sentry, with: {id: 1, post: $a, facing: 290, then: 300}}
)";

class ShopScreensTest : public MenuTest {
 protected:
  // The level has to be in place before the launch, and the gems can be set only afterwards,
  // through the running driver.
  void LaunchWithGems(int gems, std::string_view level = TestLevels::LoneGuard) {
    UseLevels({level});
    Launch();
    SetGems(gems);
  }

  // The first tap selects the entry, which the page's shared BuyButton then sells. The short wait
  // lets the purchase take effect before a test looks at it.
  void Buy(std::string_view entry) {
    driver->Tap(entry);
    driver->Tap("BuyButton");
    driver->Wait(0.1F);
  }

  /// Starts a run with four kinds of tool, beside a slot that sells the fifth.
  void EquipForTheStall() {
    LaunchWithGems(100, ToolStall);
    auto& wares = Data().Configs.Shops.At("Tools").Entries;
    // With these four gone from the stall, what it sells is a tool that the player does not carry
    // yet. The armory still sells them, as it has a stock of its own.
    for (const char* tool : {"MedKit", "FragGrenade", "Drone", "StealthBox"}) wares.Remove(tool);
    TapFor("Missions/Jungle", "MainScreen");
    TapFor("ArmoryButton", "WeaponsScreen");
    // Three are enough: FragGrenade comes with a run unbought, which makes four.
    for (const char* tool : {"Tools/MedKit", "Tools/Drone", "Tools/StealthBox"}) Buy(tool);
    TapFor("ReadyButton", "none");
  }

  // Drags a finger 200 up and holds it until the popup opens, as the player walks only while it is
  // down. Once lifted, the player stays in the slot, so the stall can make its offer again without
  // another walk.
  void WalkIntoSlot(std::string_view popup) {
    driver->FingerDown(0, {270, 400});
    driver->FingerMove(0, {270, 600});
    driver->Until(popup, 8);
    driver->FingerUp(0);
  }

  static Loadout& Hands() { return *PlayerActor().GetEffect<Loadout>(); }
};

TEST_F(ShopScreensTest, AnUnlockedCharacterIsChosenAtOnceAndPlaysTheRun) {
  const int spare = 7;
  LaunchWithGems(0);
  // Prices can be asked for only once the game runs, hence the launch with zero gems first. The
  // exact price plus 7 shows that neither more nor less is taken.
  SetGems(GemPrice("Characters-Sheriff") + spare);
  TapFor("SquadButton", "CharactersScreen");
  driver->Tap("NextButton");
  driver->Wait(1);
  // Looking at the next card leaves the choice as it was; the locked character is drawn as a black
  // silhouette.
  EXPECT_EQ(Data().Player.CharacterId, "Commando");
  EXPECT_EQ(OnScreen("Sheriff/Portrait").RequireComponent<Image>().Color, Color(0, 0, 0, 1));
  // One step out of five, the place of the second of six evenly spaced cards. The wait above lets
  // the carousel come to rest there.
  EXPECT_FLOAT_EQ(
      OnScreen("Window").RequireComponent<Engine::ScrollView>().HorizontalNormalizedPosition, 0.2F);

  driver->Tap("UnlockButton");
  driver->Wait(0.1F);
  EXPECT_EQ(Gems(), spare);
  EXPECT_EQ(Data().Player.CharacterId, "Sheriff");
  EXPECT_FALSE(Shown("Sheriff/Lock"));
  EXPECT_TRUE(Shown("UnlockButton/SoldOut"));

  // The carousel stops at its end, and a look at a locked character chooses nobody.
  for (int step = 0; step < 7; ++step) driver->Tap("NextButton");
  EXPECT_EQ(TextOf("CharacterName"), "Outlaw");

  // Started anew from the saved data: the unlocked character is still the chosen one, not the last
  // one looked at.
  Launch();
  TapFor("SquadButton", "CharactersScreen");
  EXPECT_EQ(TextOf("CharacterName"), "Sheriff");
  TapFor("BackButton", "MainScreen");
  TapFor("PlayButton", "none");
  EXPECT_EQ(PlayerActor().ActorTypeId(), "Sheriff");
  EXPECT_EQ(Hands().CurrentWeaponId, "Magnum");
}

TEST_F(ShopScreensTest, PermanentUpgradesCountInTheVeryNextRunAndStopAtTheirLastLevel) {
  LaunchWithGems(5000);
  const float health = MaxHealthOf(PlayerActor());
  const int hearts =
      static_cast<int>(GameModel::Attributes::Durability_Hearts(PlayerActor().Attributes)->Value());
  TapFor("SquadButton", "CharactersScreen");

  driver->Tap("HealthMeta/BuyButton");
  EXPECT_EQ(Gems(), 5000 - GemPrice("MetaUpgrades-HealthMeta1"));
  EXPECT_EQ(TextOf("HealthMeta/Level/Count"), "1/5");
  // After the first level is bought, the button asks the price of the second.
  EXPECT_EQ(TextOf("HealthMeta/BuyButton/ForSale/Price"),
            std::to_string(GemPrice("MetaUpgrades-HealthMeta2")));

  for (int level = 0; level < 3; ++level) driver->Tap("HeartsMeta/BuyButton");
  EXPECT_TRUE(Shown("HeartsMeta/BuyButton/Maxed"));
  const int gems = Gems();
  // At the last level a tap neither sells nor complains of missing gems: the page stays on top.
  TapFor("HeartsMeta/BuyButton", "CharactersScreen");
  EXPECT_EQ(Gems(), gems);
  EXPECT_EQ(TextOf("HeartsMeta/Level/Count"), "3/3");

  TapFor("BackButton", "MainScreen");
  TapFor("PlayButton", "none");
  EXPECT_GT(MaxHealthOf(PlayerActor()), health);
  // One heart for each of the three levels.
  EXPECT_EQ(Session().Hearts, hearts + 3);
}

TEST_F(ShopScreensTest, WithoutTheGemsEveryPageRefusesAndNothingChanges) {
  LaunchWithGems(1);
  const auto expectRefusal = [this](std::string_view button) {
    // Kept as a copy, because TopPopup changes with the refusal and closing it has to lead back to
    // this very page.
    const std::string page = TopPopup();
    TapFor(button, "NoMoneyPopup");
    TapFor("CloseButton", page);
    EXPECT_EQ(Gems(), 1);
  };
  TapFor("SquadButton", "CharactersScreen");
  driver->Tap("NextButton");
  expectRefusal("UnlockButton");
  expectRefusal("SpeedMeta/BuyButton");
  EXPECT_FALSE(Data().Player.GlobalInventory.HasItem("Sheriff"));
  EXPECT_FALSE(Data().Player.GlobalInventory.HasItem("SpeedMeta"));

  TapFor("BackButton", "MainScreen");
  TapFor("ArmoryButton", "WeaponsScreen");
  for (const char* item : {"Minigun", "Drone"}) {
    driver->Tap(item);
    expectRefusal("BuyButton");
    EXPECT_EQ(SessionAmount(item), 0);
  }
}

TEST_F(ShopScreensTest, GemsForAnAdvertisementComeOnlyAtItsEndAndTheArmoryStaysPaused) {
  LaunchWithGems(0);
  TapFor("ArmoryButton", "WeaponsScreen");
  driver->Tap("Minigun");
  TapFor("BuyButton", "NoMoneyPopup");

  driver->Tap("WatchAdButton");
  CloseAdvertisement();
  // Waits out the full length after the early close, so that a reward that merely came late would
  // be caught.
  WatchAdvertisement();
  EXPECT_EQ(Gems(), 0);

  driver->Tap("WatchAdButton");
  WatchAdvertisement();
  EXPECT_EQ(Gems(), Data().Configs.TransactionRewards.At("Ads-Gem").Items.front()->Amount());
  // The armory holds the game's time at zero, and the end of an advertisement over it must not set
  // it running.
  EXPECT_EQ(Engine::Time::Scale(), 0);

  // With the last voucher spent, no advertisement plays for nothing.
  Data().Player.GlobalInventory.SetItem("GemVoucher", 0);
  // The button takes note of the spent voucher when a frame is run.
  driver->RunFrame();
  EXPECT_FALSE(OnScreen("NoMoneyPopup/Content/Box/WatchAdButton")
                   .RequireComponent<Engine::Button>()
                   .Interactable);
}

TEST_F(ShopScreensTest, WhatTheArmorySellsShowsAsOwnedAndIsCarriedIntoTheRun) {
  LaunchWithGems(100);
  TapFor("ArmoryButton", "WeaponsScreen");
  driver->Tap("Weapons/Shotgun");
  EXPECT_EQ(TextOf("WeaponPreview/ItemName"), "Shotgun");
  EXPECT_EQ(TextOf("WeaponPreview/Stats/Stat 1/Name"), "Damage:");
  EXPECT_TRUE(Shown("Shotgun/Lock"));

  Buy("Weapons/Shotgun");
  EXPECT_FALSE(Shown("Shotgun/Lock"));
  EXPECT_TRUE(Shown("Shotgun/Owned"));
  EXPECT_TRUE(Shown("WeaponPreview/BuyButton/SoldOut"));

  // One tap more than the limit of five: the sixth must add nothing and cost nothing, as the count
  // and the sum of gems below confirm.
  for (int tap = 0; tap < 6; ++tap) Buy("Tools/MedKit");
  EXPECT_FALSE(Shown("WeaponPreview"));
  EXPECT_EQ(TextOf("MedKit/Count"), "5/5");
  EXPECT_TRUE(Shown("ToolPreview/BuyButton/SoldOut"));
  EXPECT_EQ(Gems(), 100 - GemPrice("Weapons-Shotgun") - 5 * GemPrice("Weapons-MedKit"));

  TapFor("ReadyButton", "none");
  EXPECT_EQ(Engine::Time::Scale(), 1);
  // The bought weapon is in hand at once, and the Pistol is kept beside it.
  EXPECT_EQ(Hands().CurrentWeaponId, "Shotgun");
  EXPECT_TRUE(Hands().Weapons.Contains("Pistol"));
  EXPECT_TRUE(Hands().Tools.Contains("MedKit"));
  EXPECT_EQ(SessionAmount("MedKit"), 5);

  // Home leaves the run before it has used the kit, which comes with the next, and the page knows.
  driver->Tap("SettingsButton");
  TapFor("HomeButton", "MainScreen");
  TapFor("ArmoryButton", "WeaponsScreen");
  EXPECT_TRUE(Shown("Shotgun/Owned"));
  EXPECT_EQ(TextOf("MedKit/Count"), "5/5");
}

TEST_F(ShopScreensTest, KitThatARunLeftUnusedComesWithTheNextRunAndOnlyItsEndTakesItAlong) {
  UseLevels({TestLevels::LoneGuard});
  // The endings below are lambdas that reach the driver through the fixture at the time of the
  // call, so they work on the game launched for their case and not on an earlier one.
  const auto intoTheLevel = [this] {
    TapFor("ReadyButton", "none");
    // As a med kit does when it is used.
    Data().Player.SessionInventory.RemoveItem("MedKit", 1);
  };
  const auto lose = [=] {
    intoTheLevel();
    // Without hearts the loss ends the run for good and spends the kit; loseAndGoHome keeps its
    // hearts, gives up on LoseScreen and so keeps the kit.
    Session().Hearts = 0;
    Service<Runtime::GameCommands::GlobalCommands>().LoseLevel->Execute();
  };
  const auto finish = [=] {
    intoTheLevel();
    Service<Runtime::GameCommands::GlobalCommands>().WinLevel->Execute();
  };
  const auto goHome = [=, this] {
    intoTheLevel();
    driver->Tap("SettingsButton");
    TapFor("HomeButton", "MainScreen");
  };
  const auto loseAndGoHome = [=, this] {
    intoTheLevel();
    Service<Runtime::GameCommands::GlobalCommands>().LoseLevel->Execute();
    driver->Until("LoseScreen", 3);
    TapFor("GiveUpButton", "MainScreen");
  };
  const auto armoryWayBack = [this] { TapFor("HomeButton", "MainScreen"); };
  struct Case {
    const char* end;
    std::function<void()> endTheRun;
    int medKits;  ///< Left of the two bought, or -1 when the kit is spent.
  };
  for (const Case& c : {Case{"a close", intoTheLevel, 1},
                        {"a game over", lose, -1},
                        {"a finish", finish, -1},
                        {"Home from the settings", goHome, 1},
                        {"Home from the lose screen", loseAndGoHome, 1},
                        {"the armory's way back", armoryWayBack, 2}}) {
    SCOPED_TRACE(c.end);
    // The running game is shut down before its preferences are deleted, so it cannot write them
    // again. Each case thus starts from a new profile.
    driver.reset();
    std::filesystem::remove(dataFolder.Path() / "preferences.json");
    Launch();
    SetGems(100);
    TapFor("ArmoryButton", "WeaponsScreen");
    for (const char* kit : {"Weapons/Magnum", "Tools/MedKit", "Tools/MedKit"}) Buy(kit);
    EXPECT_TRUE(Shown("HomeButton"));
    c.endTheRun();
    driver->Wait(0.5F);
    // Read before the relaunch, which must neither refund the purchases nor charge for them again.
    const int gems = Gems();

    Launch();
    EXPECT_EQ(Gems(), gems);
    const bool carried = c.medKits >= 0;
    TapFor("ArmoryButton", "WeaponsScreen");
    EXPECT_TRUE(Shown("HomeButton"));
    // A kit that is carried over counts as bought, so the page marks it as owned; a spent one has
    // to be bought anew.
    EXPECT_EQ(Shown("Magnum/Owned"), carried);
    TapFor("ReadyButton", "none");
    // After the armory's way back, for example, there are one Magnum, no Pistol and two med kits;
    // after a finish, no Magnum, a Pistol and max(-1, 0) = 0 med kits. The three grenades come
    // with either run.
    EXPECT_EQ(SessionAmount("Magnum"), carried ? 1 : 0);
    EXPECT_EQ(SessionAmount("Pistol"), carried ? 0 : 1) << "one handgun at a time";
    EXPECT_EQ(SessionAmount("MedKit"), std::max(c.medKits, 0));
    EXPECT_EQ(SessionAmount("FragGrenade"), 3);

    // What this run uses of it is gone for the next as well.
    if (!carried) continue;
    // One more is used and the game is closed in the middle of the run: the 2 left by the armory's
    // way back become 1, and a 1 becomes 0. PlayButton then starts without a visit to the armory,
    // so the kit must come along on that way too.
    Data().Player.SessionInventory.RemoveItem("MedKit", 1);
    driver->Wait(0.1F);
    Launch();
    TapFor("PlayButton", "none");
    EXPECT_EQ(SessionAmount("MedKit"), c.medKits - 1);
    EXPECT_EQ(SessionAmount("Magnum"), 1);
  }
}

TEST_F(ShopScreensTest, StartingARunAgainKeepsTheKitThatTheRunHasNotUsed) {
  LaunchWithGems(100);
  TapFor("ArmoryButton", "WeaponsScreen");
  for (const char* kit : {"Tools/MedKit", "Tools/MedKit"}) Buy(kit);
  TapFor("ReadyButton", "none");
  Data().Player.SessionInventory.RemoveItem("MedKit", 1);

  Service<Runtime::GameCommands::GlobalCommands>().StartGame->Execute();
  driver->Wait(0.5F);
  // Two bought and one used leave 1. Dealing out the purchase again would give 2, and dropping the
  // kit 0. RunKit has to agree, as it is what the next run receives.
  EXPECT_EQ(SessionAmount("MedKit"), 1);
  EXPECT_EQ(Data().Player.RunKit.GetItem("MedKit")->Amount(), 1);
}

TEST_F(ShopScreensTest, TheMainScreensArmoryAlwaysLeadsBackThereAndInsideARunIntoTheLevel) {
  LaunchWithGems(100);
  TapFor("ArmoryButton", "WeaponsScreen");
  TapFor("HomeButton", "MainScreen");
  EXPECT_EQ(Gems(), 100);
  EXPECT_EQ(Engine::Time::Scale(), 1);
  // Leaving the armory this way has started no run, so the player's actor is still off.
  EXPECT_FALSE(PlayerActor().Enabled());

  // Inside a run the armory's way back is the way into the level.
  TapFor("ArmoryButton", "WeaponsScreen");
  TapFor("ReadyButton", "none");
  TapFor("ArmoryOffer", "WeaponsScreen");
  // In a run this button would leave the level, so the page offers ReadyButton as its way on.
  EXPECT_FALSE(Shown("HomeButton"));
  TapFor("ReadyButton", "none");
  driver->Tap("SettingsButton");
  TapFor("HomeButton", "MainScreen");

  TapFor("ArmoryButton", "WeaponsScreen");
  // Leaving by the way back keeps a purchase: it is paid for, shown as owned on the next visit and
  // in hand when the run starts.
  Buy("Weapons/Shotgun");
  EXPECT_TRUE(Shown("HomeButton"));
  TapFor("HomeButton", "MainScreen");
  EXPECT_EQ(Gems(), 100 - GemPrice("Weapons-Shotgun"));
  TapFor("ArmoryButton", "WeaponsScreen");
  EXPECT_TRUE(Shown("HomeButton"));
  EXPECT_TRUE(Shown("Shotgun/Owned"));
  TapFor("ReadyButton", "none");
  EXPECT_EQ(Hands().CurrentWeaponId, "Shotgun");
}

TEST_F(ShopScreensTest, AnArmoryOfAnotherKindIsReportedAndStartsNoRun) {
  // Puts the component of the characters page where the main screen expects an armory.
  WriteAsset("templates/WeaponsScreen.yaml", R"(
template: PopupFrame
CharactersScreen: {locker: Locker}
)");
  LaunchWithGems(100);
  // A plain tap, since no new screen may be left open; after the wait the main screen must be on
  // top and exactly one error reported.
  driver->Tap("ArmoryButton");
  driver->Wait(1);
  EXPECT_EQ(TopPopup(), "MainScreen");
  EXPECT_FALSE(PlayerActor().Enabled());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("is no armory")));
}

TEST_F(ShopScreensTest, AFifthToolReplacesTheChosenOneOrIsLeftOnTheShelf) {
  EquipForTheStall();
  driver->Debug("Coins", "500");
  WalkIntoSlot("ReplaceToolPopup");
  TapFor("KeepButton", "none");
  EXPECT_EQ(SessionAmount("Coin"), 500);

  // The player has not moved out of the slot, so the offer returns by itself.
  driver->Until("ReplaceToolPopup", 8);
  driver->Tap("Tool 3");
  // Read before the replacement closes the popup, and copied into a string that outlives it.
  const std::string givenUp(OnScreen("Tool 3/Icon").RequireComponent<Image>().GetSprite().Name());
  TapFor("ReplaceButton", "none");
  EXPECT_LT(SessionAmount("Coin"), 500);
  for (const char* tool : {"MedKit", "FragGrenade", "Drone", "StealthBox", "Disguise"}) {
    // Both the inventory and the loadout must have lost the one chosen tool and gained Disguise,
    // with the other three untouched.
    EXPECT_EQ(SessionAmount(tool) > 0, tool != givenUp) << tool;
    EXPECT_EQ(Hands().Tools.Contains(tool), tool != givenUp) << tool;
  }
}

TEST_F(ShopScreensTest, NoToolIsGivenUpForASaleThatFallsThrough) {
  EquipForTheStall();
  driver->Debug("Coins", "500");
  WalkIntoSlot("ReplaceToolPopup");
  // The money vanishes while the question is still open, so the sale fails at the moment of
  // confirming. The old tool may go only after the payment has succeeded.
  driver->Debug("Coins", "0");
  TapFor("ReplaceButton", "none");
  for (const char* tool : {"MedKit", "FragGrenade", "Drone", "StealthBox"}) {
    EXPECT_GT(SessionAmount(tool), 0) << tool;
  }

  driver->Until("NoMoneyItemPopup", 8);
  driver->Tap("WatchAdButton");
  WatchAdvertisement();
  EXPECT_GT(SessionAmount("Coin"), 0);
}

TEST_F(ShopScreensTest, APageOfOneKindMarksItsSelectionAndSellsIt) {
  WriteAsset("templates/WeaponsScreen.yaml", R"(
template: ShopPage
InjectComponent: {}
WeaponsScreen: {locker: Locker}
ItemsShopDisplay: {selectedId: Magnum}
children:
  - name: Preview
    template: ItemPreview
    ShopPreviewItem: {itemNameLebel: ItemName}
    overrides: {BuyButton: {InventoryTransactionButton: {}}}
  - {template: WeaponEntry, with: {id: Magnum}, ShopEntryItem: {noLock: true}}
  - {template: WeaponEntry, with: {id: Shotgun}, RectTransform: {position: [300, 0]}}
  - template: ShopEntry
    name: Sheriff
    with: {id: Sheriff}
    RectTransform: {position: [-300, 0]}
    ToolShopIcon: {image: Icon}
    overrides: {Owned: {CharacterSelector: {toggleIcon: .}}}
)");
  LaunchWithGems(100);
  TapFor("ArmoryButton", "WeaponsScreen");
  // The frame is switched through its Image component, so Shown would not tell whether it is
  // drawn.
  const auto framed = [](const std::string& id) {
    return OnScreen(id + "/Frame").RequireComponent<Image>().Enabled();
  };
  EXPECT_EQ(TextOf("ItemName"), "Magnum");
  // The starting selection fills the preview without being framed; the frame appears on Shotgun
  // once it has been tapped.
  EXPECT_FALSE(framed("Magnum"));
  EXPECT_TRUE(Shown("Magnum/Owned"));
  EXPECT_FALSE(Shown("Sheriff/Owned"));

  // A gap in the descriptions is no reason not to sell.
  Data().Configs.ShopDescriptions.Remove("Shotgun");
  Buy("WeaponsScreen/Shotgun");
  EXPECT_TRUE(framed("Shotgun"));
  // The purchase reaches the loadout while the page is still open, before a run begins.
  EXPECT_TRUE(Hands().Weapons.Contains("Shotgun"));
}

TEST_F(ShopScreensTest, ACarouselOfOneCardRestsAtItsStart) {
  // Step serves as the left and the right button at once, so one tap asks for both directions.
  WriteAsset("templates/CharactersScreen.yaml", R"(
template: ShopPage
InjectComponent: {}
CharactersScreen: {locker: Locker}
CharacterShopController: {scrollRect: Window, leftButton: Step, rightButton: Step, skinLabel: Title}
children:
  - {name: Window, ScrollView: {content: Commando}, children: [{template: CharacterCard}]}
  - {template: BuyButton, InventoryTransactionButton: {}}
  - {name: Step, template: IconButton}
)");
  LaunchWithGems(0);
  TapFor("SquadButton", "CharactersScreen");
  driver->Tap("Step");
  driver->Wait(1);
  // With a single card, an index divided by the last index would be 0 / 0. The result of that is
  // not a number and equals nothing, so this comparison would fail on it.
  EXPECT_EQ(OnScreen("Window").RequireComponent<Engine::ScrollView>().HorizontalNormalizedPosition,
            0);
}

}  // namespace
