/*
 * Decides which callbacks are due and makes them in a fixed order. A change of a switch first
 * updates the activity flags of the whole subtree, then `Wake` and `Switch` compare each
 * component's flags with its recorded state and call it on a difference. `Switch` also queues
 * newcomers for `OnStart` and for the roster of each phase, which `Run` brings up to date before
 * it calls the members. Destruction makes the last calls and moves the memory to the dead lists,
 * which `FreeDestroyed` empties.
 */
#include "Engine/Scene/LifeCycle.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "Engine/Core/Log.h"

namespace Engine {

namespace {

constexpr std::array AllPhases{Phase::Step, Phase::Frame, Phase::LateFrame};

constexpr int IndexOf(Phase phase) { return static_cast<int>(phase); }
// Step is 1, Frame 2 and LateFrame 4, so a component's set of phases fits in a byte.
constexpr std::uint8_t BitOf(Phase phase) { return 1U << IndexOf(phase); }

}  // namespace

std::unique_ptr<SceneObject> LifeCycle::MakeObject(std::string name) {
  return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

SceneObject& LifeCycle::AttachChild(SceneObject& parent, std::unique_ptr<SceneObject> child) {
  child->parent = &parent;
  return *parent.children.emplace_back(std::move(child));
}

Component& LifeCycle::Attach(SceneObject& object, std::unique_ptr<Component> component) {
  component->object = &object;
  component->transform = object.transform;
  component->serial = ++lastSerial;
  // Read once, when the object is complete: in the base constructor the virtual call would miss
  // the override. The stored value keeps the rosters sorted even if the method later answers
  // differently.
  component->order = component->ExecutionOrder();
  return *object.components.emplace_back(std::move(component));
}

void LifeCycle::MarkIdle(Component& component, Phase phase) {
  // The component stays in the roster until the next `Tidy`, so this is harmless to a loop that is
  // going over the members.
  component.idlePhases |= BitOf(phase);
}

bool LifeCycle::CalledBefore(const Component* left, const Component* right) {
  // Serials are unique, so no two attached components tie, and the order is the same wherever they
  // are sorted.
  return std::tie(left->order, left->serial) < std::tie(right->order, right->serial);
}

void LifeCycle::Call(Component& component, void (Component::*callback)()) {
  try {
    (component.*callback)();
  } catch (...) {
    Log::Exception(std::current_exception(), fmt::format("{} on {}", TypeName(typeid(component)),
                                                         component.Object().Whereabouts()));
  }
}

void LifeCycle::Propagate(SceneObject& object, std::vector<Component*>& changed) {
  const bool active = object.activeSelf && !object.destroyed &&
                      (!object.parent || object.parent->activeInHierarchy);
  // What lies below depends on this flag, so when it stays the same the subtree needs no visit.
  if (std::exchange(object.activeInHierarchy, active) == active) return;
  for (const auto& component : object.components) {
    if (component.get() != object.transform) changed.push_back(component.get());
  }
  for (const auto& child : object.children) Propagate(*child, changed);
}

void LifeCycle::UpdateActivity(SceneObject& object) {
  std::vector<Component*> changed;
  // All flags are final before the first callback, so a callback sees the whole subtree in its new
  // state. If nothing changed, the list is empty and no call is made.
  Propagate(object, changed);
  if (object.activeInHierarchy) return Activate(changed);
  for (Component* component : changed) {
    component->StopAllRoutines();
    Switch(*component);
  }
}

void LifeCycle::UpdateActivity(Component& component) {
  Wake(component);
  Switch(component);
}

void LifeCycle::Activate(std::span<Component*> components) {
  std::ranges::sort(components, CalledBefore);
  for (auto first = components.begin(); first != components.end();) {
    // Finds the end of the run of equal orders: with orders -5, 0, 0 the first round takes one
    // component and the second takes two.
    const auto last = std::ranges::upper_bound(components, (*first)->order, {}, &Component::order);
    std::for_each(first, last, [](Component* component) { Wake(*component); });
    std::for_each(first, last, [this](Component* component) { Switch(*component); });
    first = last;
  }
}

void LifeCycle::Wake(Component& component) {
  if (component.woken || component.destroyed || !component.object->activeInHierarchy) return;
  // Set before the call, so a change of activity from inside `OnWake` cannot wake it again.
  component.woken = true;
  Call(component, &Component::OnWake);
}

void LifeCycle::Switch(Component& component) {
  // Works out afresh whether it should run, so calling this once too often does nothing. The new
  // state is stored before the callback, which may lead back here.
  const bool running = component.enabled && component.woken && !component.destroyed &&
                       component.object->activeInHierarchy;
  if (std::exchange(component.running, running) == running) return;
  if (!running) return Call(component, &Component::OnDisable);

  if (!component.started) unstarted.emplace_back(component);
  for (const Phase phase : AllPhases) {
    // A component switched off and on again before the next `Tidy` is still listed, and a second
    // entry would get it called twice. An idle phase is not joined again.
    if ((component.listedPhases | component.idlePhases) & BitOf(phase)) continue;
    component.listedPhases |= BitOf(phase);
    // `Run` may be going over `members` right now, so newcomers wait in a list of their own.
    rosters[IndexOf(phase)].joining.push_back(&component);
  }
  Call(component, &Component::OnEnable);
}

void LifeCycle::StartNewcomers() {
  // An `OnStart` may switch on further components; they are started too, before the phase begins.
  while (!unstarted.empty()) {
    auto newcomers = std::exchange(unstarted, {});
    std::erase(newcomers, nullptr);
    std::ranges::sort(newcomers, CalledBefore, &Ref<Component>::Get);
    for (const auto& component : newcomers) {
      // One that was switched off meanwhile stays unstarted and is queued again when it next runs.
      // The exchange also skips a second entry left by switching off and on.
      if (!component->running || std::exchange(component->started, true)) continue;
      Call(*component, &Component::OnStart);
    }
  }
}

void LifeCycle::Tidy(Phase phase) {
  auto& [members, joining] = rosters[IndexOf(phase)];
  if (!joining.empty()) {
    std::ranges::sort(joining, CalledBefore);
    const auto joined = members.insert(members.end(), joining.begin(), joining.end());
    // Both parts are sorted already, so a merge restores the order without sorting everything.
    std::ranges::inplace_merge(members, joined, CalledBefore);
    joining.clear();
  }
  std::erase_if(members, [bit = BitOf(phase)](Component* component) {
    const bool leaves = !component->running || (component->idlePhases & bit) != 0;
    // Clearing the bit lets a component that was merely switched off join again later.
    if (leaves) component->listedPhases &= ~bit;
    return leaves;
  });
}

void LifeCycle::Run(Phase phase) {
  static constexpr std::array Callbacks{&Component::OnStep, &Component::OnFrame,
                                        &Component::OnLateFrame};
  // Starting comes first, since `OnStart` may switch components on or off and `Tidy` must see the
  // result.
  StartNewcomers();
  Tidy(phase);
  for (Component* component : rosters[IndexOf(phase)].members) {
    // An earlier call in this same loop may have switched this one off.
    if (component->running && component->started) Call(*component, Callbacks[IndexOf(phase)]);
  }
}

void LifeCycle::Retire(Component& component) {
  // Marked first, so a nested request returns at once and `Switch` finds that it must stop, which
  // gives `OnDisable` before `OnDestroy`.
  if (std::exchange(component.destroyed, true)) return;
  Switch(component);
  if (component.woken) Call(component, &Component::OnDestroy);
}

void LifeCycle::EndLives(SceneObject& object) {
  object.destroyed = true;
  object.EndLife();
  for (const auto& component : object.components) component->EndLife();
  for (const auto& child : object.children) EndLives(*child);
}

void LifeCycle::DestroyNow(SceneObject& object) {
  object.destroyed = true;
  // The flag above makes the whole tree inactive, so everything in it is disabled before anything
  // gets `OnDestroy`.
  UpdateActivity(object);
  // A last call may move things out of the dying tree, which saves them, or into it.
  for (bool again = true; std::exchange(again, false);) {
    // Passes repeat until one retires nothing. If the first retires three components and one of
    // them moves a fourth in, the second pass retires that one and the third ends the loop.
    for (const auto& component : object.GetComponentsInChildren<Component>()) {
      if (component->destroyed || !component->object->IsUnder(object)) continue;
      Retire(*component);
      again = true;
    }
  }
  // References are emptied only after the last `OnDestroy`, so those calls can still follow them.
  EndLives(object);
  if (object.parent) deadObjects.push_back(object.Detach());
}

void LifeCycle::DestroyNow(Component& component) {
  Retire(component);
  component.EndLife();
  auto& siblings = component.object->components;
  // Looked up after the last calls, since these may have added or removed siblings.
  const auto owner = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  deadComponents.push_back(std::move(*owner));
  siblings.erase(owner);
}

void LifeCycle::DestroyDoomed() {
  // Last calls may doom more things, which go into fresh lists while the ones taken here are
  // worked through. Something doomed twice, or already gone with its object, has an empty
  // reference by its turn.
  while (!doomedComponents.empty() || !doomedObjects.empty()) {
    for (const auto& component : std::exchange(doomedComponents, {})) {
      if (component) DestroyNow(*component);
    }
    for (const auto& object : std::exchange(doomedObjects, {})) {
      if (object) DestroyNow(*object);
    }
  }
}

void LifeCycle::FreeDestroyed() {
  if (deadComponents.empty() && deadObjects.empty()) return;
  // Rosters hold plain pointers, so the destroyed components must leave them while their memory is
  // still valid.
  for (const Phase phase : AllPhases) Tidy(phase);
  deadComponents.clear();
  deadObjects.clear();
}

}  // namespace Engine
