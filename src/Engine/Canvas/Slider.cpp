/*
 * Keeps the value as it was set and limits it only on reading, so the order of the setters does
 * not matter: 80 reads as 50 under a maximum of 50, and as 80 once that is raised to 100.
 */
#include "Engine/Canvas/Slider.h"

#include <algorithm>

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

float Slider::Value() const { return value > 0 && maxValue > 0 ? std::min(value, maxValue) : 0; }

float Slider::NormalizedValue() const { return maxValue > 0 ? Value() / maxValue : 0; }

void Slider::SetValue(float newValue) {
  value = newValue;
  Show();
}

void Slider::SetMaxValue(float newMaxValue) {
  maxValue = newMaxValue;
  Show();
}

void Slider::OnLink() { Show(); }

void Slider::Show() {
  if (!fill) return;
  if (fill->Fill != FillMethod::None) {
    fill->FillAmount = NormalizedValue();
  } else {
    // A normalized value of 0.25 anchors the image to the left quarter of its parent, at full
    // height.
    fill->Object().RequireComponent<RectTransform>().Anchors = {{0, 0}, {NormalizedValue(), 1}};
  }
}

void Slider::Describe(MemberTable& members) {
  members.Field("value", value);
  members.Field("maxValue", maxValue);
  members.Field("fill", fill);
}

}  // namespace Engine
