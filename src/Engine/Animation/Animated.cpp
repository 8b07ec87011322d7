/*
 * Keeps one list of the enabled animated components, which a system walks in the animation phase,
 * handing each the scaled or the unscaled frame time.
 */
#include "Engine/Animation/Animated.h"

#include <vector>

#include "Engine/Core/System.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

class Animated::Phase final : public System {
 public:
  void OnAnimate() override {
    const float scaled = Time::Delta();
    const float unscaled = Time::UnscaledDelta();
    // Switching a component on or off in here would change the list under this loop and invalidate
    // its iterators.
    for (Animated* animated : Running) {
      animated->Animate(animated->unscaledTime ? unscaled : scaled);
    }
  }

  std::vector<Animated*> Running;
};

void Animated::Describe(MemberTable& members) { members.Field("unscaledTime", unscaledTime); }

void Animated::OnEnable() { GetSystem<Phase>().Running.push_back(this); }

void Animated::OnDisable() { std::erase(GetSystem<Phase>().Running, this); }

}  // namespace Engine
