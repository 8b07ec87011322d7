#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "GameModel/Actors/EffectBehaviour.h"
#include "GameModel/Attributes/AttributeAccessor.h"
#include "Runtime/Behaviours/Tools/ToolEffect.h"

namespace Runtime::Behaviours {

/// The look of a box, and the cover that it gives. It stays with the sheet that it was put on,
/// should the actor be given another meanwhile.
class BoxDisguise {
 public:
  void PutOn(const GameModel::Actors::EffectBehaviour& wearer);
  /// Takes that share off the base of the wearer's visibility.
  void Conceal(float share) const;
  /// Nothing happens when it is not on.
  void TakeOff();

 private:
  GameModel::Attributes::StringHandle skin;
  GameModel::Attributes::FloatHandle visibility;
  std::string overriddenSkin;
  std::string source;
};

/// Hides the player in a box, the better the stiller they keep, with no way to shoot. Only being
/// hurt in it uses it up.
class UseStealthBox final : public ToolEffect {
 public:
  void OnApply() override;
  void OnRemove() override;

 private:
  /// Moving at full speed gives away this share of the cover.
  void Conceal(float lossWhenMoving) const;
  void Break();

  BoxDisguise box;
  Engine::Subscriptions subscriptions;
};

/// A box that covers as well on the move and is never used up, but falls off when its wearer fires
/// or is hurt.
class BoxHideout final : public GameModel::Actors::EffectBehaviour {
 public:
  void OnApply() override;
  void OnRemove() override;

 private:
  BoxDisguise box;
  Engine::Subscription effectApplied;
};

}  // namespace Runtime::Behaviours
