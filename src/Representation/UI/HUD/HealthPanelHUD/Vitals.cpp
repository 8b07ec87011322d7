/*
 * Copies health, armour and hearts into sliders and labels every frame, without subscribing to
 * changes. The health and armour widgets look their actor up by id each time, so a replaced actor
 * is picked up on the next frame. While there is none, they keep what they showed last.
 */
#include "Representation/UI/HUD/HealthPanelHUD/Vitals.h"

#include <algorithm>
#include <cmath>

#include "Engine/Canvas/Slider.h"
#include "Engine/Canvas/TextLabel.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/Game/GameData.h"
#include "Representation/ShowNumber.h"

namespace Representation::UI::HUD::HealthPanelHUD {

using namespace Engine;
using namespace GameModel::Attributes;
using GameModel::Actors::Actor;

void HealthUI::Describe(MemberTable& members) {
  members.Field("targetActorId", TargetActorId);
  members.Field("slider", Slider);
  members.Field("healthText", HealthText);
  members.Field("maxHealthText", MaxHealthText);
  members.Inject("gameData", gameData);
}

Ref<Actor> HealthUI::Target() const { return FindActor(gameData->Level, TargetActorId); }

void HealthUI::OnFrame() {
  const auto target = Target();
  if (!target) return;
  const auto health = Durability_Health(target->Attributes);
  // The maximum goes in before the value, so that a new value is not set against the maximum of
  // the frame before.
  Slider->SetMaxValue(health->MaxValue());
  // The health label reads this value back from the slider and rounds it up: 0.3 shows as 1.
  Slider->SetValue(health->Value());
  // A killing blow takes health below zero, which is nothing to show.
  ShowNumber(*HealthText, RoundToInt(std::ceil(Slider->Value())));
  ShowNumber(*MaxHealthText, RoundToInt(std::ceil(health->MaxValue())));
}

void ArmorUI::Describe(MemberTable& members) {
  members.Field("targetActorId", TargetActorId);
  members.Field("hideSliderOnArmorZero", hideSliderOnArmorZero);
  members.Field("slider", slider);
  members.Field("armorNegationLabel", armorNegationLabel);
  members.Inject("gameData", gameData);
}

Ref<Actor> ArmorUI::Target() const { return FindActor(gameData->Level, TargetActorId); }

void ArmorUI::OnFrame() {
  const auto target = Target();
  if (!target) return;
  const auto amount = Durability_ArmorAmount(target->Attributes);
  // The range is kept at least 1 long, so an actor without armour has an empty bar and not one
  // from 0 to 0.
  slider->SetMaxValue(std::max(amount->MaxValue(), 1.F));
  slider->SetValue(amount->Value());

  // The rating counts only while some armour is left: with an amount of 0, a rating of 30 becomes
  // 0, which hides the label's parent and, if so configured, the slider.
  const float rating =
      amount->Value() > 0 ? Durability_ArmorRating(target->Attributes)->Value() : 0;
  armorNegationLabel->Object().Parent()->SetActive(rating > 0);
  ShowNumber(*armorNegationLabel, RoundToInt(std::round(rating)));
  slider->Object().SetActive(!hideSliderOnArmorZero || rating > 0);
}

void HeartsUI::Describe(MemberTable& members) {
  members.Field("heartsText", HeartsText);
  members.Inject("player", player);
}

void HeartsUI::OnFrame() { ShowNumber(*HeartsText, player->Session.Hearts); }

}  // namespace Representation::UI::HUD::HealthPanelHUD
