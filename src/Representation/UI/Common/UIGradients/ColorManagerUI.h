#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Representation/UI/Common/UIGradients/UICornersGradient.h"

namespace Representation::UI::Common::UIGradients {

/// Shows an item's tier in the first corner gradient on or below its object.
class ColorManagerUI : public Engine::Component {
 public:
  /// A tier outside the presets takes the nearest one.
  void SetGradientColors(int level);

 protected:
  void OnLink() override;
  virtual std::vector<Gradient4CornerModel> Colors() const;

 private:
  Engine::Ref<UICornersGradient> uiCornersGradient;
};

/// A weapon is grey or, once owned, gold.
class WeaponColorManagerUI final : public ColorManagerUI {
 private:
  std::vector<Gradient4CornerModel> Colors() const override;
};

}  // namespace Representation::UI::Common::UIGradients
