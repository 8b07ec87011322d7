#pragma once

#include "Engine/Canvas/Image.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Shows a value between 0 and a maximum, as a bar or a ring.
class Slider final : public Component {
 public:
  /// Within 0 and the maximum.
  float Value() const;
  void SetValue(float newValue);
  float MaxValue() const { return maxValue; }
  void SetMaxValue(float newMaxValue);
  /// 0..1; 0 when the maximum is not above 0.
  float NormalizedValue() const;

  void Describe(MemberTable& members) override;

 protected:
  void OnLink() override;

 private:
  void Show();

  float value = 0;
  float maxValue = 1;
  /// With a fill method it gets the fill amount; without, it is stretched across its parent.
  Ref<Image> fill;
};

}  // namespace Engine
