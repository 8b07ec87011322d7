/*
 * Checks how attribute values are computed, read from table cells, copied and upgraded. A sheet
 * holds floats, strings and sets by name, and the generated-looking accessors such as
 * Movement_Speed return handles into it. Upgrades work on the same sheets by adding multipliers,
 * so the arithmetic of the first tests also explains the speeds in the last ones.
 */
#include <gmock/gmock.h>

#include "GameModel/AttributeUpgrades/AttributeUpgrades.h"
#include "GameModel/Attributes/AttributesExtensions.h"
#include "GameModel/GameConfigs/DTO/DtoExtensions.h"
#include "GameModel/GameplayItemsData/ItemSheets.h"
#include "Support/EngineTest.h"

namespace GameModel::Attributes {
namespace {

using GameConfigs::DTO::DtoConfigExtensions::AddToSheet;
using namespace testing;

TEST(FloatAttributeTest, MultipliersAddUpAndReductionsComeOffAfterScaling) {
  FloatAttribute health("Health", 100);
  health.SetModifier("a", 20);
  health.AddMultiplier("b", 0.25F);
  health.AddMultiplier("b", 0.25F);
  health.SetMultiplier("c", -0.25F);
  health.AddReduction("d", 30);
  // Multipliers are summed before they are applied: (100 + 20) * (1 + 0.25 + 0.25 - 0.25) = 150,
  // and the reduction of 30 leaves 120. The text shows the value after and before reductions.
  EXPECT_EQ(health.ToString(), "120/150 | Base:100");
  health.SetBaseValue(80);
  EXPECT_EQ(health.ToString(), "95/125 | Base:80");

  health.RemoveMultiplier("c");
  health.ClearModifiers();
  health.SetReduction("d", 130);
  // Now 80 * 1.5 = 120, less 130.
  EXPECT_EQ(health.Value(), -10) << "nothing is clamped";
}

TEST(FloatAttributeTest, DecreasingStopsAtZeroAndOnlyAddingAReductionIsDamage) {
  FloatAttribute health("Health", 100);
  int damaged = 0;
  const auto listening = health.OnDamage.Subscribe([&] { ++damaged; });
  health.AddReduction("Damage", 20);
  health.SetReduction("Poison", 5);
  // Taking 30 off a reduction of 20 leaves 0 and not -10, so only the 5 of "Poison" still counts.
  health.DecreaseReduction("Damage", 30);
  // A negative decrease under an unknown name must not create a reduction of 30.
  health.DecreaseReduction("Nobody", -30);
  EXPECT_EQ(health.Value(), 95);
  EXPECT_EQ(damaged, 1);
}

TEST(AttributeSheetTest, TheLookOfAValueDecidesItsKindAndTheFirstRowWins) {
  AttributeSheet sheet;
  // The comma is read as a thousands separator, so this is the number 1000.
  AddToSheet(sheet, "Movement-Speed", "1,000");
  AddToSheet(sheet, "Movement-Speed", "2");
  AddToSheet(sheet, "Shot-Scatter", "wide");
  // A bar makes the cell a set; the repeated "b" is dropped and the order of first appearance
  // kept.
  AddToSheet(sheet, "AI-States", "b|a|b");
  EXPECT_EQ(Movement_Speed(sheet)->Value(), 1000);
  EXPECT_FALSE(Shot_Scatter(sheet)) << "it was read as a text";
  EXPECT_EQ(sheet.ToString(),
            "-------Floats-------\nMovement-Speed:\n\t1000/1000 | Base:1000\n"
            "-------Strings-------\nShot-Scatter:\n\twide\n"
            "-------Sets-------\nAI-States:\n\tAI-States\n\tb\na\n");
}

TEST(AttributeSheetTest, ACloneEqualsItsSourceAndSharesNothingWithIt) {
  AttributeSheet source("Guard");
  AddToSheet(source, "Movement-Speed", "4");
  AddToSheet(source, "ActorInfo-Skin", "Green");
  AddToSheet(source, "AI-States", "[Idle]");
  Movement_Speed(source)->SetMultiplier("Boots", 0.5F);
  const std::string before = source.ToString();

  const Sheet clone = source.Clone();
  EXPECT_EQ(clone->ToString(), before);
  // The source is at 4 * 1.5 = 6. Only the clone falls back to 4, while the source's text must
  // stay the same.
  Movement_Speed(clone)->RemoveMultiplier("Boots");
  ActorInfo_Skin(clone)->Value = "Red";
  AI_States(clone)->Values.Add("Patrol");
  EXPECT_EQ(Movement_Speed(clone)->Value(), 4);
  EXPECT_EQ(source.ToString(), before);
}

TEST(AttributeSheetTest, AClonedWeaponSheetHasAttributesOfItsOwn) {
  const GameplayItemsData::WeaponSheet pistol("Pistol", "Shot", "Bullet",
                                              std::make_shared<AttributeSheet>());
  AddToSheet(*pistol.AttributeSheet, "Attacking-Speed", "2");
  const auto clone = pistol.Clone();
  // Changed after cloning: a clone that merely shared the sheet pointer would now show 9 instead
  // of 2.
  Attacking_Speed(pistol.AttributeSheet)->SetBaseValue(9);
  EXPECT_EQ(Attacking_Speed(clone->AttributeSheet)->Value(), 2);
  EXPECT_EQ(clone->ProjectileId, "Bullet");
}

TEST(AttributeSheetTest, UsingAMissingAttributeSaysWhatWasMissingWhere) {
  auto sheet = std::make_shared<AttributeSheet>("Guard");
  // Asking for a missing attribute gives an empty handle and does not throw; only using it does.
  const FloatHandle speed = Movement_Speed(sheet);
  EXPECT_EQ(speed.ValueOr(3), 3);
  const auto names = [](const char* text) {
    return ThrowsMessage<Engine::MissingError>(AllOf(HasSubstr("Movement-Speed"), HasSubstr(text)));
  };
  EXPECT_THAT([&] { speed->Value(); }, names("'Guard'"));
  sheet.reset();
  // The handle does not keep its sheet alive, and the message tells a lost sheet from a missing
  // attribute.
  EXPECT_THAT([&] { speed->Value(); }, names("no sheet"));
  // Without a sheet, even making the handle throws.
  EXPECT_THAT([&] { Movement_Speed(sheet); }, names("no sheet"));
}

using AttributeUpgradesTest = EngineTest;

TEST_F(AttributeUpgradesTest, ALevelTakesTheLastBonusThatItHasReachedAndReplacesTheOneBefore) {
  AttributeUpgrades::ItemUpgrades pistol("Pistol");
  pistol.UpgradeSheets = GameConfigs::DTO::DtoConfigExtensions::GroupItems(
      std::vector<GameConfigs::DTO::UpgradesDTO>{{"Rate", "Pistol", "Attacking-Speed", 1, "", 0.1F},
                                                 {"Rate", "Pistol", "Attacking-Speed", 3, "", 0.3F},
                                                 {"Rate", "Pistol", "Shot-Scatter", 1, "", 1}});
  AttributeSheet sheet;
  AddToSheet(sheet, "Attacking-Speed", "10");
  // Going downwards shows that bonuses replace each other: level 3 gives 10 * 1.3, level 2 falls
  // back on the row for level 1 with 10 * 1.1, and -1 reaches no row and leaves the base.
  for (const auto& [level, speed] : {std::pair{3, 13}, {2, 11}, {-1, 10}}) {
    pistol.ApplyToItem(sheet, "Rate", level);
    EXPECT_FLOAT_EQ(Attacking_Speed(sheet)->Value(), speed) << level;
  }
  // The sheet has no such attribute, so that row is skipped with a warning while the speed is
  // still upgraded.
  EXPECT_THAT(warnings, Contains("Can`t apply upgrade, attribute missing: Shot-Scatter"));
  pistol.ApplyToItem(sheet, "Luck", 1);
  EXPECT_THAT(TakeErrors(), ElementsAre("Upgrade: Luck not found for item: Pistol"));
}

TEST_F(AttributeUpgradesTest, AnUpgradeIdHasThreeParts) {
  using AttributeUpgrades::UpgradeData;
  // The id keeps the first two parts, the second part alone names the item, and the third is the
  // level.
  EXPECT_THAT(UpgradeData("Damage-Pistol-3"), FieldsAre("Damage-Pistol", "Pistol", 3));
  EXPECT_EQ(UpgradeData("Damage-Pistol-2-x").UpgradeLvl, 2);
  EXPECT_THROW(UpgradeData("Damage-3"), std::invalid_argument);
  // Both malformed ids are logged, but only the one with too few parts throws; a fourth part is
  // ignored.
  EXPECT_THAT(TakeErrors(), AllOf(SizeIs(2), Each(StartsWith("UpgradeId in wrong format"))));
}

}  // namespace
}  // namespace GameModel::Attributes
