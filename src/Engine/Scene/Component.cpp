/*
 * Hands a component's changes of state to the `LifeCycle` system, which makes the calls that
 * follow, and keeps the list of its routines. The base per-frame calls just mark their phase as
 * idle, so a class that does not override one drops out of that phase after the first call.
 */
#include "Engine/Scene/Component.h"

#include <stdexcept>

#include "Engine/Scene/LifeCycle.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

Component::~Component() = default;

const std::string& Component::Name() const { return object->Name(); }

void Component::SetEnabled(bool value) {
  if (std::exchange(enabled, value) == value) return;
  // One that has not woken yet is about to, in its turn, or waits for its object.
  if (woken) LifeCycle::Get().UpdateActivity(*this);
}

void Component::Destroy() {
  if (this == transform) throw std::logic_error("A transform lives as long as its object");
  LifeCycle::Get().DestroyLater(*this);
}

Task<> Component::StartRoutine(Task<> routine) {
  routine.Forget();
  // Sweeping finished tasks at each start keeps the list from growing with every routine ever
  // started.
  std::erase_if(routines, [](const Task<>& earlier) { return earlier.Done(); });
  return routines.emplace_back(std::move(routine));
}

void Component::StopAllRoutines() {
  for (const Task<>& routine : routines) routine.Cancel();
  routines.clear();
}

void Component::OnStep() { LifeCycle::MarkIdle(*this, Phase::Step); }
void Component::OnFrame() { LifeCycle::MarkIdle(*this, Phase::Frame); }
void Component::OnLateFrame() { LifeCycle::MarkIdle(*this, Phase::LateFrame); }

}  // namespace Engine
