#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Engine {

class Collider;
class ColliderIndex;
class ColliderProxy;
class CollisionMatrix;

/// Compares who touches whom with the step before, and tells the listeners. Triggers are looked for
/// around what moves, so one that nothing comes near costs nothing.
class ContactTracker {
 public:
  /// Characters and the colliders of bodies are mobile.
  void SetMobile(ColliderProxy& proxy, bool mobile);

  void Note(Collider& first, Collider& second);
  void FindTriggers(ColliderIndex& index, const CollisionMatrix& matrix);
  /// Ends the step.
  void Report();

 private:
  struct Contact {
    bool operator<(const Contact& other) const { return Serials < other.Serials; }
    bool operator==(const Contact& other) const { return Serials == other.Serials; }

    std::pair<std::uint64_t, std::uint64_t> Serials;
    Ref<Collider> First;
    Ref<Collider> Second;
    bool WithTrigger;
  };

  std::vector<ColliderProxy*> mobiles;
  std::vector<Contact> current;
  std::vector<Contact> previous;
};

}  // namespace Engine
