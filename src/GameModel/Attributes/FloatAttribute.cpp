/*
 * Keeps a number and its maximum up to date while many sources contribute to it. Each change edits
 * the shares of one kind, then sums them again, then derives the maximum and from it the value, so
 * the getters only read stored results.
 */
#include "GameModel/Attributes/FloatAttribute.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "Engine/Core/Math.h"

namespace GameModel::Attributes {

FloatAttribute::FloatAttribute(std::string id, float baseValue)
    : id(std::move(id)), baseValue(baseValue), maxValue(baseValue), value(baseValue) {}

int FloatAttribute::Rounded() const { return Engine::RoundToInt(value); }

void FloatAttribute::SetBaseValue(float newBase) {
  baseValue = newBase;
  UpdateMaxValue();
}

void FloatAttribute::AddReduction(Source source, float amount) {
  Add(reductions, source, amount);
  OnDamage.Raise();
}

std::shared_ptr<FloatAttribute> FloatAttribute::Clone() const {
  auto clone = std::make_shared<FloatAttribute>(id, baseValue);
  clone->modifiers = modifiers;
  clone->multipliers = multipliers;
  clone->reductions = reductions;
  // The constructor knew only the base, so the copied contributions count only after this call. A
  // base of 100 with a modifier of 20 would otherwise still read 100.
  clone->UpdateMaxValue();
  return clone;
}

std::string FloatAttribute::ToString() const {
  return fmt::format("{0}/{1} | Base:{2}", value, maxValue, baseValue);
}

void FloatAttribute::Add(Contributions& kind, Source source, float amount) {
  kind.Shares[source] += amount;
  Resum(kind);
}

void FloatAttribute::Set(Contributions& kind, Source source, float amount) {
  kind.Shares.Set(source, amount);
  Resum(kind);
}

void FloatAttribute::Decrease(Contributions& kind, Source source, float amount) {
  float* share = kind.Shares.Find(source);
  // An unknown source gets no entry, and the totals stay as they are.
  if (!share) return;
  *share = std::clamp(*share - amount, 0.F, std::numeric_limits<float>::max());
  Resum(kind);
}

void FloatAttribute::Remove(Contributions& kind, Source source) {
  kind.Shares.Remove(source);
  Resum(kind);
}

void FloatAttribute::Clear(Contributions& kind) {
  kind.Shares.Clear();
  Resum(kind);
}

// Summing afresh, rather than adjusting the total, leaves no rounding behind when a share goes.
void FloatAttribute::Resum(Contributions& kind) {
  // Adding up in double keeps small shares from being lost beside large ones before the total is
  // narrowed.
  double sum = 0;
  for (const auto& [source, share] : kind.Shares) sum += share;
  kind.Sum = static_cast<float>(sum);
  UpdateMaxValue();
}

void FloatAttribute::UpdateMaxValue() {
  // A base of 100, modifiers of 20 and multipliers of 0.5 give 180; reductions of 30 then leave a
  // value of 150.
  maxValue = (baseValue + TotalModifier()) * TotalMultiplier();
  UpdateValue();
}

void FloatAttribute::UpdateValue() { value = maxValue - TotalReduction(); }

}  // namespace GameModel::Attributes
