#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Engine/Core/Event.h"
#include "Engine/Core/OrderedMap.h"
#include "Utils/PatternInterfaces/IId.h"

namespace GameModel::Attributes {

/// A number that many parties change, each under a source id of its own, so that each can replace
/// or take back exactly its share.
///
///     MaxValue = (BaseValue + modifiers) * (1 + multipliers)
///     Value    = MaxValue - reductions
///
/// Multipliers add up before they scale, and reductions are never scaled: a raised maximum keeps
/// the damage already taken. Nothing is clamped.
class FloatAttribute final : public Utils::PatternInterfaces::IId {
 public:
  using Source = Engine::HashedText;

  FloatAttribute(std::string id, float baseValue);

  const std::string& Id() const override { return id; }
  void SetId(std::string newId) { id = std::move(newId); }

  float Value() const { return value; }
  float MaxValue() const { return maxValue; }
  /// `Value` as the nearest whole number, halves going to the even neighbour.
  int Rounded() const;

  float BaseValue() const { return baseValue; }
  void SetBaseValue(float newBase);

  float TotalModifier() const { return modifiers.Sum; }
  float TotalMultiplier() const { return 1 + multipliers.Sum; }
  float TotalReduction() const { return reductions.Sum; }

  // For each kind: Add grows a source's share, Set replaces it, Decrease lowers an existing one
  // but not below 0, Remove drops it, and Clear drops everybody's.
  void AddModifier(Source source, float amount) { Add(modifiers, source, amount); }
  void SetModifier(Source source, float amount) { Set(modifiers, source, amount); }
  void DecreaseModifier(Source source, float amount) { Decrease(modifiers, source, amount); }
  void RemoveModifier(Source source) { Remove(modifiers, source); }
  void ClearModifiers() { Clear(modifiers); }

  void AddMultiplier(Source source, float amount) { Add(multipliers, source, amount); }
  void SetMultiplier(Source source, float amount) { Set(multipliers, source, amount); }
  void DecreaseMultiplier(Source source, float amount) { Decrease(multipliers, source, amount); }
  void RemoveMultiplier(Source source) { Remove(multipliers, source); }
  void ClearMultipliers() { Clear(multipliers); }

  void AddReduction(Source source, float amount);
  void SetReduction(Source source, float amount) { Set(reductions, source, amount); }
  void DecreaseReduction(Source source, float amount) { Decrease(reductions, source, amount); }
  void RemoveReduction(Source source) { Remove(reductions, source); }
  void ClearReductions() { Clear(reductions); }

  /// An independent copy with the same contributions and no subscribers.
  std::shared_ptr<FloatAttribute> Clone() const;
  void Dispose() { OnDamage.Clear(); }
  std::string ToString() const;

  explicit operator float() const { return value; }
  explicit operator int() const { return Rounded(); }

  /// Raised by `AddReduction` alone, once the new value stands.
  Engine::Event<> OnDamage;

 private:
  struct Contributions {
    Engine::OrderedMap<std::string, float> Shares;
    float Sum = 0;
  };

  void Add(Contributions& kind, Source source, float amount);
  void Set(Contributions& kind, Source source, float amount);
  void Decrease(Contributions& kind, Source source, float amount);
  void Remove(Contributions& kind, Source source);
  void Clear(Contributions& kind);
  void Resum(Contributions& kind);
  /// The value follows.
  void UpdateMaxValue();
  void UpdateValue();

  std::string id;
  float baseValue;
  float maxValue;
  float value;
  Contributions modifiers;
  Contributions multipliers;
  Contributions reductions;
};

}  // namespace GameModel::Attributes
