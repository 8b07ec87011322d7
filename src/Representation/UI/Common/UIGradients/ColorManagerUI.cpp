/*
 * Chooses a four-corner gradient by tier and hands it to the gradient found at link time.
 * SetGradientColors gets its list from the virtual Colors, so a subclass changes the tiers by
 * overriding that alone.
 */
#include "Representation/UI/Common/UIGradients/ColorManagerUI.h"

#include <algorithm>

#include "Engine/Scene/Scene.h"

namespace Representation::UI::Common::UIGradients {

using namespace Engine;

namespace {

// Takes channels of 0 to 255 and scales them to 0..1, so 125 becomes about 0.49. Both sides are
// opaque.
Gradient4CornerModel TierPreset(Vec3 left, Vec3 right) {
  return Gradient4CornerModel::FromHorizontal({left / 255.F, 1}, {right / 255.F, 1});
}

Gradient4CornerModel GreyTier() { return TierPreset({125, 125, 125}, {82, 76, 98}); }
Gradient4CornerModel GoldTier() { return TierPreset({255, 243, 135}, {255, 146, 46}); }

}  // namespace

void ColorManagerUI::OnLink() {
  uiCornersGradient = Object().GetComponentInChildren<UICornersGradient>();
}

void ColorManagerUI::SetGradientColors(int level) {
  const auto presets = Colors();
  // With the six presets here, level 9 takes index 5 and level -1 takes index 0. With a weapon's
  // two, each level from 1 up is gold. The list must not be empty, or there is no index to clamp
  // to.
  uiCornersGradient->Model = presets[std::clamp(level, 0, static_cast<int>(presets.size()) - 1)];
  uiCornersGradient->Refresh();
}

std::vector<Gradient4CornerModel> ColorManagerUI::Colors() const {
  return {GreyTier(),
          TierPreset({185, 185, 200}, {82, 76, 138}),
          TierPreset({136, 205, 255}, {22, 52, 129}),
          TierPreset({200, 90, 255}, {70, 60, 120}),
          TierPreset({0, 255, 100}, {16, 90, 85}),
          GoldTier()};
}

std::vector<Gradient4CornerModel> WeaponColorManagerUI::Colors() const {
  return {GreyTier(), GoldTier()};
}

}  // namespace Representation::UI::Common::UIGradients
