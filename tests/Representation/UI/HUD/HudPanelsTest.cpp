/*
 * Drives the in-game HUD through a started level, raised events, hits and touches, then reads its
 * labels, sliders and active objects by name. Most checks follow a RunFrames or Run call, because
 * the panels pick up model changes as frames pass; a few read at once to show that a change is
 * immediate. The hero from StartLevel, the event hub, the player's session and the navigation are
 * the shared state through which the tests reach the panels.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/EventSystem.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/Slider.h"
#include "Engine/Canvas/TextLabel.h"
#include "Engine/Rendering/Camera.h"
#include "Representation/UI/Common/CoinCounter.h"
#include "Representation/UI/HUD/EnemyIndicationHUD/EnemyIndicationPanel.h"
#include "Representation/UI/HUD/HealthPanelHUD/HealthBarCanvas.h"
#include "Representation/UI/HUD/LevelsPanel/LevelElement.h"
#include "Representation/UI/HUD/TargetLockPanel/TargetLockCanvas.h"
#include "Representation/UI/HUD/TopPanelHUD/HUDController.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"
#include "Support/HudTest.h"

using namespace Engine;
using namespace GameModel::Attributes;
using namespace Representation::UI::HUD;
using EnemyIndicationHUD::EnemyArrow;
using Runtime::Behaviours::Loadout;

namespace {

class HudPanelsTest : public HudTest {
 protected:
  template <class T>
  static std::vector<Ref<T>> Shown() {
    return Object("Hud").GetComponentsInChildren<T>(Among::Active);
  }
  static auto Bars() { return Shown<HealthPanelHUD::HealthBarIndicator>(); }
};

}  // namespace

TEST_F(HudPanelsTest, HealthRoundsUpAndArmourShowsOnlyWhileThereIsSome) {
  Actor& hero = StartLevel();
  // Of 100 health 37.2 is left. The label rounds it up to 38, so a living hero does not read 0,
  // while the slider keeps the exact share of 0.372.
  Durability_Health(hero.Attributes)->AddReduction("Damage", 62.8F);
  Durability_ArmorRating(hero.Attributes)->SetBaseValue(2.4F);
  RunFrames();
  EXPECT_EQ(TextOf("Health/Now") + "/" + TextOf("Health/Most"), "38/100");
  EXPECT_NEAR(Get<Slider>("Vitals/Health").NormalizedValue(), 0.372F, 1e-4F);
  // A rating alone does not bring up the armour display; it takes an armour amount above zero.
  EXPECT_FALSE(IsShown("Vitals/Armor") || IsShown("ArmorBadge"));

  Durability_ArmorAmount(hero.Attributes)->SetBaseValue(20);
  RunFrames();
  EXPECT_TRUE(IsShown("Vitals/Armor") && IsShown("ArmorBadge"));
  EXPECT_EQ(TextOf("Rating"), "2");

  // The hit is far more than the armour and health left, and the label must stop at 0 and not go
  // negative.
  Hit(hero, 500);
  RunFrames();
  EXPECT_EQ(TextOf("Health/Now"), "0");
}

TEST_F(HudPanelsTest, TheFlashGrowsWithTheWoundsAndBearsLevelsWithNoPlayer) {
  // Both events are raised before there is a hero, so the listeners have to cope with a level that
  // has no player.
  events.LevelRefreshFinish.Raise();
  events.LevelRefreshStarted.Raise();
  Actor& hero = StartLevel();
  const auto flashAfter = [&](float damage) {
    Hit(hero, damage);
    RunFrames();
    return Get<CanvasGroup>("HitFlash").Alpha;
  };
  const float scratch = flashAfter(10);
  EXPECT_GT(scratch, 0.3F);
  // An equal hit gives an equal flash even though health is lower by then, so the strength follows
  // the size of the hit and does not add to the flash before it.
  EXPECT_FLOAT_EQ(flashAfter(10), scratch);
  EXPECT_GT(flashAfter(60), scratch + 0.3F);
  Run(0.6F);
  EXPECT_EQ(Get<CanvasGroup>("HitFlash").Alpha, 0);
}

TEST_F(HudPanelsTest, EachHitOnAnEnemyTakesABarUntilThePoolIsEmpty) {
  Actor& guard = SpawnDummy({3, 0, 2}, {{"Durability-Health", "1000"}});
  Actor& crate = SpawnDummy({-3, 0, 2}, {{"ActorInfo-Affiliation", "Neutral"}});
  events.LevelRefreshFinish.Raise();
  // The crate is hit too, but it is Neutral and gets no bar, which is why a single bar is
  // expected. The guard's shows (1000 - 250) / 1000 = 0.75.
  Hit(crate, 10);
  Hit(guard, 250);
  RunFrames();
  ASSERT_EQ(Bars().size(), 1U);
  EXPECT_FLOAT_EQ(Bars()[0]->Object().GetComponentInChildren<Slider>()->Value(), 0.75F);
  const Vec2 seenAt = camera->WorldToScreenPoint(guard.GetTransform().Position());
  // The guard's screen point, seen from the bar's own rectangle, is its origin, so the bar sits on
  // the enemy.
  EXPECT_THAT(Bars()[0]->Object().RequireComponent<RectTransform>().ScreenToLocal(seenAt),
              IsNear(Vec2(0), 0.1F));

  // Forty hits without a frame between them ask for more bars than exist. Every child of
  // HealthBars is then in use, and the hits beyond that go without a bar.
  for (int hits = 0; hits < 40; ++hits) Hit(guard, 1);
  EXPECT_EQ(Bars().size(), Object("HealthBars").Children().size());
  Run(2);
  EXPECT_THAT(Bars(), testing::IsEmpty());
}

TEST_F(HudPanelsTest, AnEnemyWhoLeftDoesNotKeepItsNamesakeFromGettingABar) {
  Actor& first = SpawnActor("PistolGunner 1", {0, 0, 5});
  events.LevelRefreshFinish.Raise();
  first.Object().Destroy();
  RunFrames();
  events.LevelRefreshStarted.Raise();
  // Same name as the destroyed enemy, so anything still remembered under that name from the last
  // level would stand in the way of the new bar.
  Actor& second = SpawnActor("PistolGunner 1", {0, 0, 5});
  events.LevelRefreshFinish.Raise();
  Hit(second, 1);
  EXPECT_EQ(Bars().size(), 1U);
}

TEST_F(HudPanelsTest, AnArrowPointsAtAnEnemyOnTheScreenWhoIsNeitherTooNearNorTooFar) {
  const Vec3 origin = StartLevel().GetTransform().Position();
  Actor& guard = SpawnDummy({0, 0, 15});
  struct Case {
    Vec3 offset;
    bool arrow;
  };
  // The distances bracket both limits: 4.9 is too near and 5.1 is not, 24.9 is near enough and
  // 25.1 is not. The offset (9, 0, 12) is 15 away and tests a slanted direction.
  for (const Case c : {Case{{0, 0, 24.9F}, true},
                       {{25.1F, 0, 0}, false},
                       {{-6, 0, -4}, true},
                       {{0, 0, -4.9F}, false},
                       {{5.1F, 0, 0}, true},
                       {{9, 0, 12}, true}}) {
    guard.GetTransform().SetPosition(origin + c.offset);
    RunFrames();
    // An assertion that ends the test, since the first arrow is indexed right below.
    ASSERT_EQ(Shown<EnemyArrow>().size(), c.arrow ? 1U : 0U);
    if (!c.arrow) continue;
    // In the arrow's own coordinates the enemy must lie straight up, at (0, 1) once normalized.
    // This checks the rotation without working out an angle for each case.
    const Vec2 enemy = Shown<EnemyArrow>()[0]->Rect->ScreenToLocal(
        camera->WorldToScreenPoint(guard.GetTransform().Position()));
    EXPECT_THAT(Normalized(enemy), IsNear(Vec2(0, 1), 0.01F));
  }
  Hit(guard, 500);
  RunFrames();
  EXPECT_THAT(Shown<EnemyArrow>(), testing::IsEmpty());
}

TEST_F(HudPanelsTest, FourArrowsBlinkAndFiveDoNot) {
  StartLevel();
  // Enemies add up over the loop, so the fifth pass has five of them and is the first to expect no
  // blinking.
  for (int count = 1; count <= 5; ++count) {
    SpawnDummy({count * 2, 0, 15});
    RunFrames(2);
    EXPECT_EQ(Get<Animator>("EnemyArrow").GetBool("Blinking"), count < 5);
  }
}

TEST_F(HudPanelsTest, AWeaponButtonShowsItsRoundsAndItsReload) {
  const auto weapon = StartLevel().GetEffect<Loadout>()->CurrentWeapon();
  EXPECT_FALSE(IsShown("Weapon2"));
  // The target has 9000 health so that it outlasts the magazine, which the hero empties without
  // any input from the test.
  SpawnDummy({0, 0, 3},
             {{"Durability-Health", "9000"}, {"ActorInfo-Abilities", "[ActorInfo|Durability]"}});
  ASSERT_TRUE(RunUntil([] { return TextOf("Weapon1/Rounds") == "0"; }, 10));
  Run(0.3F);
  EXPECT_TRUE(IsShown("Weapon1/Empty"));
  EXPECT_GT(Get<Slider>("Weapon1/Reload").Value(), 0.1F);
  EXPECT_FLOAT_EQ(Get<Slider>("ReloadBar").Value(), Get<Slider>("Weapon1/Reload").Value());

  // With no target left the hero stops firing, so the reload can finish and the bar come to rest
  // at 0.
  level.Actors.At("Dummy 1")->Object().Destroy();
  Run(3);
  EXPECT_EQ(Get<Slider>("ReloadBar").Value(), 0);
  // A weapon without a magazine capacity has no rounds to count: the label shows dashes, and the
  // empty mark must not appear.
  weapon->Floats.Remove("Reload-MagCapacity");
  RunFrames();
  EXPECT_EQ(TextOf("Weapon1/Rounds"), "---");
  EXPECT_FALSE(IsShown("Weapon1/Empty"));
}

TEST_F(HudPanelsTest, TimedBonusesCountDownAndMakeWayForEachOther) {
  Actor& hero = StartLevel();
  hero.ApplyEffect("QuadDamage", MakeSheet({{"QuadDamage-Duration", "3"}}));
  hero.ApplyEffect("StealthBonus",
                   MakeSheet({{"StealthBonus-Duration", "9"}}, configs.CloneSheet("StealthItem")));
  Run(0.1F);
  // Seconds are rounded up: 2.9 left of the first bonus reads 3s. At 3.1 seconds it has run out,
  // and the other's 9 - 3.1 = 5.9 reads 6s in the same slot.
  EXPECT_EQ(TextOf("StatusSlot/Seconds"), "3s");
  Run(3);
  EXPECT_EQ(TextOf("StatusSlot/Seconds"), "6s");
  EXPECT_EQ(Get<Image>("StatusSlot/Disc/Icon").GetSprite().Name(), "StealthBonus");
  EXPECT_FALSE(Object("Statuses").Children()[1]->ActiveSelf());
  EXPECT_FALSE(IsShown("TargetFrame"));
}

TEST_F(HudPanelsTest, CountersFollowTheCoinsOfANewSession) {
  Spawn(R"({InjectComponent: {}, CoinChangeCounter: {text: Total, deltaText: Change},
            children: [{name: Total, TextLabel: {}}, {name: Change, TextLabel: {}}]})");
  // Clearing the inventory after the counter has been spawned means it must move over to the coins
  // fetched below.
  player.SessionInventory.Clear();
  player.Coins()->SetAmount(40);
  // Two changes come before any frame runs. The change label shows the last step, 55 - 40 = 15,
  // and not the whole 55.
  player.Coins()->SetAmount(55);
  RunFrames();
  EXPECT_EQ(TextOf("Coins/Amount"), "55");
  EXPECT_EQ(TextOf("Total"), "55 <sprite index=0>");
  EXPECT_EQ(TextOf("Change"), "15");
}

TEST_F(HudPanelsTest, TheShopOfferOutlastsAnEarlyTapButNotALateOneOrAWalk) {
  const auto offered = [] { return GraphicRaycaster::ReachableRect(Object("ArmoryOffer")); };
  StartLevel();
  // Tapped right after the start, the offer stays. The same tap half a second later closes it, so
  // a player still tapping does not lose it unseen.
  Tap({270, 480});
  EXPECT_TRUE(offered());
  Run(0.5F);
  Tap({270, 480});
  EXPECT_FALSE(offered());

  events.PlayerActivated.Raise();
  Run(1);
  EXPECT_TRUE(offered());
  // A drag of 100 pixels is a walk and not a tap, and it closes the offer as well.
  Press({270, 300});
  Drag({270, 400});
  Lift();
  EXPECT_FALSE(offered());
}

TEST_F(HudPanelsTest, TheLevelStripShowsTheSessionAndLeavesEvenAPausedGame) {
  auto& session = player.Session;
  session.GeneratedLevels = {{1, "Jungle01"}, {2, "Jungle06"}, {3, "Jungle10"}, {4, "Nowhere"}};
  events.SessionStarted.Raise();
  EXPECT_THAT(warnings, testing::Contains("No level info for level: Nowhere"));
  // The unknown level has done its part by raising the warning. It is removed here, and the strip
  // is then expected to hold three markers.
  session.GeneratedLevels.Remove(4);
  session.CurrentLevel = 2;
  events.ToMainScreen.Raise();
  Time::SetScale(0);
  // Game time stands still, yet the strip is fully visible now and gone one second later, so its
  // timing must not depend on the time scale.
  Run(4.5F);

  const auto markers = Shown<LevelsPanel::LevelElement>();
  ASSERT_EQ(markers.size(), 3U);
  const auto part = [&](int marker, const char* name) {
    return markers[marker]->Object().Find(name);
  };
  // Level 2 is current: the filler after level 1 is full, the pointer is on the second marker, and
  // the one for level 3 is still empty.
  EXPECT_EQ(part(0, "CommonFiller")->GetComponent<CanvasGroup>()->Alpha, 1);
  EXPECT_TRUE(part(1, "Shop")->ActiveSelf() && part(1, "Pointer")->ActiveSelf());
  EXPECT_TRUE(part(2, "Boss")->ActiveSelf() && !part(2, "Pointer")->ActiveSelf());
  EXPECT_EQ(part(2, "UncommonFiller")->GetComponent<CanvasGroup>()->Alpha, 0);
  EXPECT_EQ(TextOf("Strip/Title"), "Level 2");
  EXPECT_EQ(Get<CanvasGroup>("Strip").Alpha, 1);
  Run(1);
  EXPECT_EQ(Get<CanvasGroup>("Strip").Alpha, 0);
}

TEST_F(HudPanelsTest, TargetFramesAreNumberedButHiddenUntilOneIsGivenAnActor) {
  const Actor& hero = StartLevel();
  const auto& frames =
      Object("Hud").GetComponentInChildren<TargetLockPanel::TargetLockCanvas>()->TargetFramesPool;
  RunFrames();
  ASSERT_EQ(frames.size(), 3U);
  for (const auto& frame : frames) EXPECT_FALSE(frame->Object().ActiveSelf());
  EXPECT_EQ(frames[2]->Object().GetComponentInChildren<TextLabel>()->Text(), "3");

  // No frame runs before the check, so giving the frame an actor must switch it on at once.
  frames[0]->UpdateActor(&hero, 1);
  EXPECT_TRUE(frames[0]->Object().ActiveSelf());
}

TEST_F(HudPanelsTest, TheTopPopupDecidesWhatTheHudShowsAndAnyPopupStopsTheControls) {
  using enum TopPanelHUD::TopPanelStates;
  auto& navigation = gameData.Navigation;
  auto& controller = Get<TopPanelHUD::HUDController>("Hud");
  // The loop leaves earlier popups unclosed, so each new one is opened over them and has to decide
  // the state. ReplaceToolPopup keeps the state InGame with the vitals visible, yet the input
  // panel is hidden as for the others.
  for (const auto& [popup, state] : {std::pair{"MainScreen", MainMenu},
                                     {"CharactersScreen", AnyPopupOpen},
                                     {"LoseScreen", LevelOver},
                                     {"ReplaceToolPopup", InGame}}) {
    navigation.RegisterPopup(
        popup,
        Spawn("{active: false, Popup: {}}").GetComponent<Representation::UI::Common::Popup>());
    navigation.OpenPopup(popup).Forget();
    Run(0.5F);
    EXPECT_EQ(controller.GetTopPanelState(), state) << popup;
    EXPECT_EQ(IsShown("Vitals"), state == InGame) << popup;
    EXPECT_EQ(IsShown("Gems"), state == InGame || state == MainMenu) << popup;
    EXPECT_FALSE(IsShown("InputPanel"));
  }
  navigation.CloseAllPopups();
  RunFrames();
  EXPECT_TRUE(IsShown("InputPanel"));
  navigation.LoadingScreen =
      Spawn("{LoadingScreen: {}}").GetComponent<Representation::UI::Common::LoadingScreen>();
  EXPECT_EQ(controller.GetTopPanelState(), Loading);
}
