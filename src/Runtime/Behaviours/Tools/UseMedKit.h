#pragma once

#include "Runtime/Behaviours/Tools/ToolEffect.h"

namespace Runtime::Behaviours {

/// Heals as soon as it is selected, and is used up even at full health. The dead get nothing.
class UseMedKit final : public ToolEffect {
 public:
  void OnApply() override;
  void OnRemove() override {}
};

}  // namespace Runtime::Behaviours
