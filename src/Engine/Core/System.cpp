/*
 * Owns the adopted systems in order of adoption and destroys them from the newest back.
 */
#include "Engine/Core/System.h"

#include <utility>
#include <vector>

namespace Engine::Systems {

namespace {

struct AdoptedSystem {
  std::unique_ptr<System> system;
  System** slot;
};

std::vector<AdoptedSystem> adoptedSystems;

}  // namespace

void Adopt(std::unique_ptr<System> system, System*& slot) {
  slot = system.get();
  adoptedSystems.push_back({std::move(system), &slot});
}

System* At(int index) {
  return index < std::ssize(adoptedSystems) ? adoptedSystems[index].system.get() : nullptr;
}

void DestroyAll() {
  while (!adoptedSystems.empty()) {
    AdoptedSystem last = std::move(adoptedSystems.back());
    // Popped before it dies, so a destructor that adopts another system finds the list consistent,
    // and the loop destroys that one too.
    adoptedSystems.pop_back();
    last.system.reset();
    *last.slot = nullptr;
  }
}

}  // namespace Engine::Systems
