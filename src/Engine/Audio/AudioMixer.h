#pragma once

#include <optional>
#include <string_view>

#include "Engine/Scene/Component.h"

namespace Engine {

/// A scene's handle on the mix of all sources. Its one parameter is "Volume", in decibels, where
/// -80 is silence; another name throws a `MissingError`. Its settings are those of the effects bus;
/// a mixer that gives none leaves the bus as it is.
class AudioMixer final : public Component {
 public:
  void SetFloat(std::string_view parameter, float value);
  float GetFloat(std::string_view parameter) const;

  void Describe(MemberTable& members) override;

 private:
  void OnLink() override;

  /// In decibels: how much the effects are raised before their limiter, and the most that their
  /// sum may reach.
  std::optional<float> effectsDrive;
  std::optional<float> effectsCeiling;
};

}  // namespace Engine
