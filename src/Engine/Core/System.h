#pragma once

#include <concepts>
#include <memory>

namespace Engine {

/// The state of one area of the engine. It is made when first asked for, hears the phases of every
/// frame from then on, and dies with the world, after all objects and in reverse order of making.
class System {
 public:
  System() = default;
  System(const System&) = delete;
  System& operator=(const System&) = delete;
  virtual ~System() = default;

  /// First in a frame, once the clock has advanced: input is delivered here.
  virtual void OnBeginFrame() {}
  /// Once for each physics step, after the components' `OnStep`.
  virtual void OnSimulate(float /*step*/) {}
  /// After `OnFrame` and the waiting tasks, before `OnLateFrame`.
  virtual void OnAnimate() {}
  /// After destruction, before the frame is drawn.
  virtual void OnEndFrame() {}
};

/// For the frame loop and `GetSystem`.
namespace Systems {

/// Takes the system over, points the slot at it, and empties the slot when the system dies.
void Adopt(std::unique_ptr<System> system, System*& slot);
/// Null past the last.
System* At(int index);
void DestroyAll();

}  // namespace Systems

/// The world's one system of this class. Main thread only.
template <std::derived_from<System> T>
T& GetSystem() {
  static System* instance = nullptr;
  if (!instance) Systems::Adopt(std::make_unique<T>(), instance);
  return static_cast<T&>(*instance);
}

}  // namespace Engine
