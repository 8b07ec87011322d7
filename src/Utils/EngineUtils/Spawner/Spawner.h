#pragma once

#include <exception>
#include <utility>

#include "Engine/Core/Log.h"
#include "Utils/EngineUtils/Spawner/PoolSpawner.h"

namespace Utils::EngineUtils {

/// Makes a new copy of a template for every request; the copy is the caller's to destroy.
template <class T>
class Spawner {
 public:
  void Initialize(Engine::Template prototype) { Prototype = std::move(prototype); }

  Spawned<T> Get(Engine::Vec3 position, Engine::Vec3 forward) {
    ++spawnCount;
    Engine::SceneObject& copy = Prototype.InstantiateInactive();
    copy.GetTransform().SetPose(position, Engine::LookRotation(forward));
    copy.SetActive(true);
    return {copy.GetComponent<T>(), spawnCount};
  }

  /// When the copy cannot be made, logs the template's name and hands out nothing.
  Spawned<T> Get() {
    ++spawnCount;
    try {
      return {Prototype.Instantiate().template GetComponent<T>(), spawnCount};
    } catch (const std::exception&) {
      Engine::Log::Error(Prototype.Name());
      return {nullptr, spawnCount};
    }
  }

 protected:
  ~Spawner() = default;

  Engine::Template Prototype;

 private:
  int spawnCount = 0;
};

}  // namespace Utils::EngineUtils
