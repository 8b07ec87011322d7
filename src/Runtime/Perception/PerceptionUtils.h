#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Runtime/Perception/ActorPerceptionData.h"

namespace Engine {
class Transform;
}

namespace GameModel::Actors {
class Actor;
}

namespace Runtime {

class SoundCue;
class VisualCue;

/// Who is near, who is in view, and what stands in the way. An angle is the full width of a cone on
/// the ground plane, in degrees.
namespace PerceptionUtils {

/// A range query considers no more colliders than this.
inline constexpr std::size_t MaxColliderCount = 200;

/// The answer to a range query, held in place. Its pointers are good until the end of the frame.
template <class T>
class Found {
 public:
  // Not defaulted, so that no way of making one clears the whole array.
  Found() {}

  void Add(T& item) { items[count++] = &item; }

  T** begin() { return items.data(); }
  T** end() { return items.data() + count; }
  T* const* begin() const { return items.data(); }
  T* const* end() const { return items.data() + count; }
  std::size_t size() const { return count; }

 private:
  std::array<T*, MaxColliderCount> items;
  std::size_t count = 0;
};

/// Each finds an object once for every collider of it that is in range.
Found<VisualCue> GetVisualCuesInRange(Engine::Vec3 worldPosition, float radius);
Found<SoundCue> GetSoundsInRange(Engine::Vec3 worldPosition, float radius);
Found<GameModel::Actors::Actor> GetActorsInRange(Engine::Vec3 worldPosition, float radius);

/// 0 for a free line. Each wall on it, within the distance, costs 1 and each actor its own
/// visibility; what holds either end costs nothing.
float GetVisibilityPenalty(Engine::Vec3 from, Engine::Vec3 to, float distance);

/// The edge of the cone counts as inside.
bool LooksInDirection(const Engine::Transform& transform, Engine::Vec3 direction, float angleError);
bool GotInAngle(const Engine::Transform& transform, Engine::Vec3 target, float angle);
/// False for a target that is gone.
bool GotInAngle(const Engine::Transform& transform, const Engine::Ref<Engine::Transform>& target,
                float angle);

/// Nearer than the distance, inside the cone, and not hidden.
bool CanSeePoint(const Engine::Transform& transform, Engine::Vec3 target, float visionDistance,
                 float angleError);

/// How one cue looks from a point.
ActorPerceptionData Sight(Engine::Vec3 from, VisualCue& cue, float range);

/// Replaces the sightings by those of every cue in range and inside the cone, nearest first, hidden
/// ones included. The second form has no cone.
void GetPerceptionQuery(const Engine::Transform& actor, float range, float angle,
                        std::vector<ActorPerceptionData>& sightings);
void GetPerceptionQuery(Engine::Vec3 from, float range,
                        std::vector<ActorPerceptionData>& sightings);

}  // namespace PerceptionUtils

}  // namespace Runtime
