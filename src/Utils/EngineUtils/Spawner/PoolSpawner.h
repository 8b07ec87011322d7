#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Task.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"

namespace Utils::EngineUtils {

/// A copy that was handed out, and how many its spawner has handed out so far, counting from 1.
template <class T>
struct Spawned {
  Engine::Ref<T> Item;
  int Number = 0;
};

/// All of `PoolSpawner` that does not depend on the kind of component.
class ObjectPool : public Engine::Tracked {
 public:
  /// Makes `count` inactive copies. A second call adds as many again.
  void Initialize(std::string_view id, Engine::Template prototype, int count);

  /// The object under which the copies wait. A new one is made when it is missing.
  Engine::Ref<Engine::SceneObject> Parent;
  std::string Id;

 protected:
  /// The copy that came back last, or a new one; still inactive, for the caller to place.
  Spawned<Engine::SceneObject> Take();
  /// Does nothing for a copy that is already back.
  void PutBack(Engine::SceneObject& copy);
  Engine::Task<> ReturnAfter(Engine::Ref<Engine::SceneObject> copy, float delay);
  /// The number of the take that has this copy out; 0 when it is not out.
  int TakeNumber(const Engine::SceneObject& copy) const;
  /// Oldest take first.
  std::vector<Engine::Ref<Engine::SceneObject>> TakenCopies() const;

  Engine::Template Prototype;

 private:
  virtual void ReturnCopy(Engine::SceneObject& copy) = 0;

  std::vector<Engine::Ref<Engine::SceneObject>> pool;
  std::vector<Spawned<Engine::SceneObject>> taken;
  int spawnCount = 0;
};

/// Keeps inactive copies of one template, so that a fight creates and destroys nothing. `T` is the
/// component of a copy that callers deal with. The pool only grows.
template <class T>
class PoolSpawner : public ObjectPool {
 public:
  Spawned<T> Get(Engine::Vec3 position, Engine::Vec3 forward) {
    const auto copy = Take();
    copy.Item->GetTransform().SetPose(position, Engine::LookRotation(forward));
    return Activate(copy);
  }

  /// Leaves the copy where it was.
  Spawned<T> Get() { return Activate(Take()); }

  /// Returning a copy twice is harmless.
  virtual void Return(T& item) { PutBack(item.Object()); }

  /// Returns the copy after so much game time, at once for none. It does nothing if the copy is
  /// deactivated, destroyed or returned before then, even when it has been taken again.
  virtual Engine::Task<> ReturnDelayed(T& item, float delay) {
    return ReturnAfter(item.Object(), delay);
  }

  bool IsTaken(const T& item) const { return TakeNumber(item.Object()) != 0; }

  /// Returns every copy that is out.
  void ReturnAll() {
    for (const auto& copy : TakenCopies()) {
      if (copy && TakeNumber(*copy) != 0) ReturnCopy(*copy);
    }
  }

 private:
  static Spawned<T> Activate(const Spawned<Engine::SceneObject>& copy) {
    T& item = copy.Item->template RequireComponent<T>();
    copy.Item->SetActive(true);
    return {item, copy.Number};
  }

  void ReturnCopy(Engine::SceneObject& copy) final { Return(copy.RequireComponent<T>()); }
};

}  // namespace Utils::EngineUtils
