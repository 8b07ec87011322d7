/*
 * Turns the figures of an upgrade's level, and one fixed bonus, into changes on the attributes of
 * the actor or of its weapon. Each write goes out under the effect's own id, and its handle is
 * noted in a list that removal walks to undo it. Upgrades that touch only the actor contribute
 * once, when applied. Those that touch the weapon contribute again whenever the loadout reports a
 * switch, so the actor needs a Loadout before they are applied.
 */
#include "Runtime/Behaviours/Upgrades/AttributeUpgrades.h"

#include <utility>

#include "GameModel/Actors/Actor.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"

namespace Runtime::Behaviours::Upgrades {

using namespace GameModel::Attributes;

void AttributeUpgradeEffect::OnRemove() {
  // The list is emptied as it is taken, so a second removal finds nothing to undo. It does not
  // record which kind of change a handle got, so all three kinds are taken off under this id.
  for (const FloatHandle& attribute : std::exchange(changed, {})) {
    attribute->RemoveModifier(Id());
    attribute->RemoveMultiplier(Id());
    attribute->RemoveReduction(Id());
  }
}

float AttributeUpgradeEffect::Figure(FloatAccessor accessor) const {
  return accessor(CustomAttributes)->Value();
}

void AttributeUpgradeEffect::Add(const FloatHandle& attribute, float amount) {
  attribute->SetModifier(Id(), amount);
  changed.push_back(attribute);
}

void AttributeUpgradeEffect::Scale(const FloatHandle& attribute, float fraction) {
  attribute->SetMultiplier(Id(), fraction);
  changed.push_back(attribute);
}

void AttributeUpgradeEffect::Reduce(const FloatHandle& attribute, float amount) {
  attribute->SetReduction(Id(), amount);
  changed.push_back(attribute);
}

void WeaponUpgradeEffect::OnApply() {
  loadout = Actor->GetEffect<Loadout>();
  switches = loadout->OnWeaponSwitched.Subscribe([this] {
    // The sheet just left may already have been replaced, so its writes are let go, not undone.
    // Attributes of the actor itself, such as the health in GlassCannon, are written again under
    // the same id and so return to the list.
    LetContributionsStand();
    Contribute();
  });
  // Between two weapons, as when one is bought, the coming switch does the writing.
  if (WeaponSheet()) Contribute();
}

void WeaponUpgradeEffect::OnRemove() {
  // The subscription captures this object, and a switch after removal would write the bonuses
  // back.
  switches.Clear();
  AttributeUpgradeEffect::OnRemove();
}

Sheet WeaponUpgradeEffect::WeaponSheet() const { return loadout->CurrentWeapon(); }

void WeaponUpgradeEffect::ScaleDamage(float fraction) {
  Scale(Attacking_MinDamage(WeaponSheet()), fraction);
  Scale(Attacking_MaxDamage(WeaponSheet()), fraction);
}

void SpeedUpgradeEffect::ScaleSpeed(float fraction) {
  Scale(Movement_Speed(Attributes()), fraction);
  // A fraction of 0.1 adds 10% to walking and 50% to turning.
  Scale(Aiming_Speed(Attributes()), 5 * fraction);
}

void ArmorMeta::Contribute() {
  Add(Durability_ArmorAmount(Attributes()), Figure(ArmorMeta_AmountBonus));
  Add(Durability_ArmorRating(Attributes()), Figure(ArmorMeta_RatingBonus));
}

void ArmorSession::Contribute() {
  Add(Durability_ArmorAmount(Attributes()), Figure(ArmorSession_AmountBonus));
  Add(Durability_ArmorRating(Attributes()), Figure(ArmorSession_RatingBonus));
}

void HealthMeta::Contribute() {
  Scale(Durability_Health(Attributes()), Figure(HealthMeta_PercentBonus));
}

void HpSessionBonus::Contribute() {
  Scale(Durability_Health(Attributes()), Figure(HpSessionBonus_Percent));
}

void HeartsMeta::Contribute() { Add(Durability_Hearts(Attributes()), Figure(HeartsMeta_Bonus)); }

void SpeedMeta::Contribute() { ScaleSpeed(SpeedBonus()); }

void SpeedSessionBonus::Contribute() { ScaleSpeed(Figure(SpeedSessionBonus_Percent)); }

void StealthSessionBonus::Contribute() {
  Reduce(ActorInfo_Visibility(Attributes()), Figure(StealthSessionBonus_Percent));
}

void ToolCapacityUpgrade::Contribute() {
  Add(Loadout_ToolCapacity(Attributes()), Figure(ToolCapacityUpgrade_Bonus));
}

void AmmoPiercing::Contribute() { Add(Shot_Penetration(WeaponSheet()), BonusPiercing); }

void DamageSession::Contribute() { ScaleDamage(BonusDamage()); }

void GlassCannon::Contribute() {
  ScaleDamage(DmgBonus());
  // The figure is negated to become a loss: 0.3 is written as -0.3 and by itself leaves 70% of the
  // health.
  Scale(Durability_Health(Attributes()), -HpBonus());
}

void FastHands::Contribute() {
  if (!IsAutomatic(WeaponSheet())) Scale(Attacking_Speed(WeaponSheet()), FireRateBonus());
  // This part holds for automatic weapons too. A figure of 0.2 by itself turns a duration of 2
  // into 1.6.
  Scale(Reload_Duration(WeaponSheet()), -SpecialTrainingBonus());
}

void SpecialTraining::Contribute() {
  Scale(Reload_Duration(WeaponSheet()), -Figure(SpecialTraining_ReloadReduction));
}

void NoiseReductionSession::Contribute() {
  Scale(Movement_Loudness(Attributes()), -Figure(NoiseReductionSession_Percent));
  // Steps belong to the actor but shots to the weapon's sheet, so this part has to be written anew
  // after a switch.
  Scale(Shot_Loudness(WeaponSheet()), -Figure(NoiseReductionSession_Percent));
}

}  // namespace Runtime::Behaviours::Upgrades
