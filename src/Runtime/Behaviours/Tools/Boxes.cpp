/*
 * Puts a box skin on an actor and lowers its visibility for as long as the effect lasts.
 * BoxDisguise keeps the replaced skin and the handles it changed, so PutOn must come before
 * Conceal, and TakeOff undoes both changes. UseStealthBox renews its cover each frame from the
 * movement input, while BoxHideout sets it once.
 */
#include "Runtime/Behaviours/Tools/Boxes.h"

#include <string_view>
#include <utility>

#include "GameModel/Actors/Actor.h"
#include "GameModel/Attributes/AttributesExtensions.h"
#include "Runtime/Behaviours/AIStates/PlayerStates/PlayerStates.h"

namespace Runtime::Behaviours {

using namespace GameModel::Attributes;

namespace {

bool IsInjury(std::string_view effectId) { return effectId == "Damage" || effectId == "Death"; }

}  // namespace

void BoxDisguise::PutOn(const GameModel::Actors::EffectBehaviour& wearer) {
  source = wearer.Id();
  visibility = ActorInfo_Visibility(wearer.Attributes());
  skin = ActorInfo_Skin(wearer.Attributes());
  overriddenSkin = std::exchange(skin->Value, "StealthBox");
}

void BoxDisguise::Conceal(float share) const {
  // Keyed by the wearer's id, so TakeOff can remove exactly this modifier. A share of 0.925 on a
  // base of 1 subtracts 0.925 and leaves 0.075 if nothing else modifies it.
  visibility->SetModifier(source, -share * visibility->BaseValue());
}

void BoxDisguise::TakeOff() {
  if (!skin) return;
  // Emptying the handle marks the disguise as off, so a second call returns early.
  std::exchange(skin, {})->Value = overriddenSkin;
  visibility->RemoveModifier(source);
}

void UseStealthBox::OnApply() {
  AimBy<AIStates::PlayerStates::BoxMove>();
  // The box is not on yet at this point, so the TakeOff in OnRemove finds nothing to undo.
  if (Actor->IsDead()) return PutAway();

  box.PutOn(*this);
  Conceal(0.5F);
  subscriptions += Actor->OnUpdate.Subscribe([this] { Conceal(0.75F); });
  // A lethal hit is reported twice, as death and as damage; by the second this has unsubscribed.
  subscriptions += Actor->OnEffect.Subscribe([this](std::string_view id) {
    if (IsInjury(id)) Break();
  });
}

void UseStealthBox::OnRemove() {
  subscriptions.Clear();
  box.TakeOff();
  // Break removes the effect without deselecting the tool, so that is done here.
  PutAway();
  AimBy<AIStates::PlayerStates::AutoAim>();
}

void UseStealthBox::Conceal(float lossWhenMoving) const {
  const float movement = glm::length(Input().Input2D(GameModel::InputModel::Movement2D).Value());
  // Standing still hides 0.95 of the visibility. With a loss of 0.75, an input of length 1 leaves
  // 0.95 * 0.25, about 0.24.
  box.Conceal(0.95F * (1 - lossWhenMoving * movement));
}

void UseStealthBox::Break() {
  RemoveSelf();
  UseUp("StealthBox");
}

void BoxHideout::OnApply() {
  box.PutOn(*this);
  box.Conceal(0.925F);
  effectApplied = Actor->OnEffect.Subscribe([this](std::string_view id) {
    // Unlike the stealth box, firing ends this one too, and no item is spent.
    if (IsInjury(id) || id == "Shot") RemoveSelf();
  });
}

void BoxHideout::OnRemove() {
  box.TakeOff();
  effectApplied.Clear();
}

}  // namespace Runtime::Behaviours
