#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Task.h"
#include "Engine/Data/MemberTable.h"

namespace Engine {

class SceneObject;
class Transform;

/// One piece of the behaviour of a scene object, which owns it. To write one, include
/// `Engine/Scene/Scene.h` in its source file.
///
/// Life cycle: `OnLink`, `OnWake`, `OnEnable`, `OnStart`, the per-frame calls, `OnDisable`,
/// `OnDestroy`. An exception from any but the first is logged with the object's path, and the frame
/// goes on. Clean up in `OnDestroy`: by the time of the destructor, everything else may be gone.
class Component : public Tracked {
 public:
  ~Component() override;

  SceneObject& Object() const { return *object; }
  Transform& GetTransform() const { return *transform; }
  /// The name of its object.
  const std::string& Name() const;

  /// Its own switch; `enabled: false` in a file.
  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Between `OnEnable` and `OnDisable`: it is switched on, and so are its object and all above.
  bool IsRunning() const { return running; }

  /// Takes effect at the end of the frame.
  void Destroy();

  /// Keeps a task as a routine: one that also stops when this component's object is deactivated.
  /// Cancelling the returned task stops just that one.
  Task<> StartRoutine(Task<> routine);
  void StopAllRoutines();

  virtual void Describe(MemberTable& /*members*/) {}

  /// Lower orders are called first, equal ones in the order of their making. It never changes.
  virtual int ExecutionOrder() const { return 0; }

 protected:
  /// Gathers what need not be written in a file: a sibling, the children of a kind. Called once,
  /// also on inactive objects, when all that is loaded together has its fields. An exception fails
  /// the load, with the file and line of this component.
  virtual void OnLink() {}
  /// Once, when its object is first active, even if this component is switched off. All of one
  /// execution order wake, then all of it are enabled, before the next order wakes.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  /// Once, before its first per-frame call.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only if it has woken. Whatever is destroyed with it can still be reached.
  virtual void OnDestroy() {}

  /// The per-frame calls. Never call these base versions: reaching one is how the loop learns that
  /// it can leave this component out of that phase.
  virtual void OnStep();
  virtual void OnFrame();
  virtual void OnLateFrame();

 private:
  friend class LifeCycle;
  friend class SceneObject;

  SceneObject* object = nullptr;
  Transform* transform = nullptr;
  std::vector<Task<>> routines;
  std::uint64_t serial = 0;
  int order = 0;
  std::uint8_t listedPhases = 0;
  std::uint8_t idlePhases = 0;
  bool enabled = true;
  bool woken = false;
  bool running = false;
  bool started = false;
  bool destroyed = false;
};

}  // namespace Engine
