#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Core/System.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

enum class Phase { Step, Frame, LateFrame };

/// Makes every call of a component's life cycle. Private to the scene code.
///
/// A callback may do anything to any object. So memory is freed only in `FreeDestroyed`, where no
/// callback is under way, and each call first checks that it is still due.
class LifeCycle final : public System {
 public:
  static LifeCycle& Get() { return GetSystem<LifeCycle>(); }

  /// An object with no parent, inactive.
  static std::unique_ptr<SceneObject> MakeObject(std::string name);
  static SceneObject& AttachChild(SceneObject& parent, std::unique_ptr<SceneObject> child);
  /// Adds a component without any call to it.
  Component& Attach(SceneObject& object, std::unique_ptr<Component> component);
  static void Link(Component& component) { component.OnLink(); }
  /// Leaves a component out of a phase from now on.
  static void MarkIdle(Component& component, Phase phase);

  /// Brings an object and all below it in line with their switches.
  void UpdateActivity(SceneObject& object);
  void UpdateActivity(Component& component);

  void Run(Phase phase);

  void DestroyLater(SceneObject& object) { doomedObjects.emplace_back(object); }
  void DestroyLater(Component& component) { doomedComponents.emplace_back(component); }
  /// Makes the last calls and empties the references. A root stays with its owner.
  void DestroyNow(SceneObject& object);
  void DestroyDoomed();
  /// Takes over a destroyed root, until `FreeDestroyed`.
  void Bury(std::unique_ptr<SceneObject> root) { deadObjects.push_back(std::move(root)); }
  void FreeDestroyed();

 private:
  /// The running components that take part in a phase, in the order of their calls.
  struct Roster {
    std::vector<Component*> members;
    std::vector<Component*> joining;
  };

  static bool CalledBefore(const Component* left, const Component* right);
  static void Call(Component& component, void (Component::*callback)());
  static void Propagate(SceneObject& object, std::vector<Component*>& changed);
  static void Wake(Component& component);
  static void EndLives(SceneObject& object);

  void Activate(std::span<Component*> components);
  void Switch(Component& component);
  void StartNewcomers();
  void Tidy(Phase phase);
  void Retire(Component& component);
  void DestroyNow(Component& component);

  std::array<Roster, 3> rosters;
  std::vector<Ref<Component>> unstarted;
  std::vector<Ref<SceneObject>> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
  std::vector<std::unique_ptr<SceneObject>> deadObjects;
  std::vector<std::unique_ptr<Component>> deadComponents;
  std::uint64_t lastSerial = 0;
};

}  // namespace Engine
