#pragma once

#include <string_view>

#include "Engine/Scene/Component.h"

namespace Engine {

/// A scene's handle on the mix of all sources. Its one parameter is "Volume", in decibels, where
/// -80 is silence; another name throws a `MissingError`.
class AudioMixer final : public Component {
 public:
  void SetFloat(std::string_view parameter, float value);
  float GetFloat(std::string_view parameter) const;
};

}  // namespace Engine
