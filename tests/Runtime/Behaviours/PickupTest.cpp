/*
 * Drops pickups at the player's feet and checks what they change, for how long, and what happens
 * when two of a kind meet. The fixture loads the arena and spawns the player before each test;
 * Take then spawns a pickup on the spot and runs until it is gone. Tests adjust a pickup's values
 * with Configure before taking it and compare attributes with their base values, so shipped
 * numbers matter little.
 */
#include "GameModel/Actors/Actor.h"
#include "Runtime/Behaviours/Pickups/TimedBonuses.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"
#include "Support/GameplayTest.h"

using namespace Engine;
using namespace GameModel::Attributes;
using namespace Runtime::Behaviours;

namespace {

struct PickupTest : GameplayTest {
  PickupTest() {
    LoadArena();
    hero = SpawnPlayer();
  }

  void Take(std::string_view pickupId) {
    const Ref<Actor> pickup = SpawnActor(pickupId, hero->GetTransform().Position());
    // The reference turns false once the pickup is gone, which is the sign that it was taken. A
    // failed assertion here leaves only this helper, and the test that called it carries on.
    ASSERT_TRUE(RunUntil([&] { return !pickup; }, 0.5F)) << pickupId;
  }

  float Visibility() const { return ActorInfo_Visibility(hero->Attributes)->Value(); }

  Ref<Actor> hero;
};

TEST_F(PickupTest, OnlyThePlayerTakesAPickupAndOnlyOnce) {
  // Lies under a dummy from the start and must still be there at the end, after the player has
  // taken others elsewhere.
  const Ref<Actor> left = SpawnActor("HealItem", {5, 0, 5});
  SpawnDummy({5, 0, 5});
  Configure("HealItem", {{"Heal-HealAmount", "20"}});
  Configure("ArmorItem", {{"ArmorBonus-ArmorAmount", "30"}});
  Hit(*hero, 50);

  Take("HealItem");
  Take("ArmorItem");
  // 100 - 50 + 20: a pickup that worked twice would give 90.
  EXPECT_FLOAT_EQ(Health(*hero), 70);
  EXPECT_FLOAT_EQ(Durability_ArmorAmount(hero->Attributes)->Value(), 30);
  EXPECT_TRUE(left);
}

TEST_F(PickupTest, ASecondQuadDamageStartsTheTimeOver) {
  Configure("QuadDamageItem", {{"QuadDamage-Duration", "3"}});
  const FloatHandle damage = Attacking_MaxDamage(WeaponOf(*hero));
  Take("QuadDamageItem");
  Run(1.5F);
  EXPECT_FLOAT_EQ(damage->Value(), 4 * damage->BaseValue());
  // The time left comes in whole seconds, so about 1.5 reads as 2. After the second pickup it is 3
  // again and not the sum of both.
  EXPECT_EQ(hero->GetEffect<QuadDamage>()->TimeLeft(), 2);

  Take("QuadDamageItem");
  EXPECT_EQ(hero->GetEffect<QuadDamage>()->TimeLeft(), 3);
  Run(3.1F);
  EXPECT_FLOAT_EQ(damage->Value(), damage->BaseValue());
}

TEST_F(PickupTest, SlowMotionAddsUpSpeedsItsActorAndEndsWithDeath) {
  Configure("SlowMoItem", {{"LightningReflexes-Duration", "0.5"}});
  const FloatHandle speed = Movement_Speed(hero->Attributes);
  Take("SlowMoItem");
  Take("SlowMoItem");
  // The two halves add up to one second of game time, which at a scale of 0.25 lasts four real
  // ones. After 3.5 the effect still runs, while a single one would have ended after two.
  Run(3.5F);
  EXPECT_EQ(Time::Scale(), 0.25F);
  EXPECT_FLOAT_EQ(speed->Value(), 2 * speed->BaseValue());

  Hit(*hero, 1000);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FLOAT_EQ(speed->Value(), speed->BaseValue());
}

TEST_F(PickupTest, TheArmorysRebuildKeepsEveryRunningBonusWithTheTimeThatItHadLeft) {
  // Long enough that none runs out before the last check.
  Configure("QuadDamageItem", {{"QuadDamage-Duration", "30"}});
  Configure("StealthItem", {{"StealthBonus-Duration", "40"}, {"StealthBonus-Value", "0.25"}});
  Configure("SlowMoItem", {{"LightningReflexes-Duration", "20"}});
  struct Running {
    const char* pickup;
    const char* bonus;
    float applyTime = 0;
  };
  Running running[] = {{"QuadDamageItem", "QuadDamage"},
                       {"StealthItem", "StealthBonus"},
                       {"SlowMoItem", "LightningReflexes"}};
  // Looks the bonus up afresh each time, because the rebuild may put a new object in its place and
  // a kept pointer could then dangle.
  const auto bonusOf = [this](const Running& r) {
    return dynamic_cast<TimedBonus*>(hero->GetEffectById(HashedText(r.bonus)).Get());
  };
  for (Running& r : running) {
    Take(r.pickup);
    r.applyTime = bonusOf(r)->ApplyTime;
    // Spaces the pickups out, so that each bonus has its own start time and a mix-up would show.
    Run(1);
  }

  commands.UpdatePlayerEquipment->Execute();
  for (const Running& r : running) {
    SCOPED_TRACE(r.bonus);
    ASSERT_NE(bonusOf(r), nullptr);
    // The same start time with the same duration means the same time left, so comparing starts is
    // enough.
    EXPECT_EQ(bonusOf(r)->ApplyTime, r.applyTime);
  }
  const FloatHandle damage = Attacking_MaxDamage(WeaponOf(*hero));
  EXPECT_FLOAT_EQ(damage->Value(), 4 * damage->BaseValue());
  EXPECT_FLOAT_EQ(Visibility(), 0.75F);
  EXPECT_EQ(Time::Scale(), 0.25F);
}

TEST_F(PickupTest, ABonusWeaponReplacesTheLastOneAndTakesItsWeightAlong) {
  const FloatHandle speed = Movement_Speed(hero->Attributes);
  Take("BonusAssaultRifle");
  Take("BonusMinigun");
  EXPECT_LT(speed->Value(), speed->BaseValue());

  Take("BonusMagnum");
  RunFrames();
  // The Magnum has taken the Minigun's place at the end of the list, while the AssaultRifle stays.
  // With the heavy weapon gone the speed is back at its base.
  EXPECT_THAT(Loadout_Weapons(hero->Attributes)->Values,
              testing::ElementsAre("Pistol", "AssaultRifle", "Magnum"));
  EXPECT_EQ(hero->GetEffect<Loadout>()->CurrentWeaponId, "Magnum");
  EXPECT_FLOAT_EQ(speed->Value(), speed->BaseValue());
}

TEST_F(PickupTest, ToolsAreCappedAtFive) {
  // Starts one below the cap, so the pickup can bring the count to 5 but no further.
  player.SessionInventory.SetItem("FragGrenade", 4);
  Take("BonusTool");
  EXPECT_EQ(player.SessionInventory.GetItem("FragGrenade")->Amount(), 5);
  EXPECT_TRUE(hero->GetEffect<Loadout>()->Tools.Contains("FragGrenade"));
}

TEST_F(PickupTest, BushesDoNotAddUpAndCoverUntilTheLastIsLeftWhileStealthComesOnTop) {
  Configure("Bush", {{"Hideout-VisibilityPenalty", "0.5"}});
  Configure("StealthItem", {{"StealthBonus-Value", "0.25"}, {"StealthBonus-Duration", "1"}});
  SpawnActor("Bush", {0, 0, 0});
  SpawnActor("Bush", {0.7F, 0, 0});
  Take("StealthItem");
  RunFrames(3);
  // 1 - 0.5 - 0.25: one bush and the stealth bonus. Were both bushes counted, it would be 0.5
  // less.
  EXPECT_FLOAT_EQ(Visibility(), 0.25F);

  // Now 1.2 from the first bush but only 0.5 from the second, which goes on covering him. The wait
  // outlasts the stealth bonus of one second, so the bush's 0.5 alone remains.
  hero->GetTransform().SetPosition({1.2F, 0, 0});
  Run(1.1F);
  EXPECT_FLOAT_EQ(Visibility(), 0.5F);
  hero->GetTransform().SetPosition({5, 0, 0});
  RunFrames(3);
  EXPECT_FLOAT_EQ(Visibility(), 1);
}

}  // namespace
