#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// A component that takes part in the animation phase of every frame while it runs. With the field
/// `unscaledTime` it goes on while the game is paused.
class Animated : public Component {
 public:
  void Describe(MemberTable& members) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// Only writes values: nothing may be switched on or off from here.
  virtual void Animate(float seconds) = 0;

 private:
  class Phase;

  bool unscaledTime = false;
};

}  // namespace Engine
