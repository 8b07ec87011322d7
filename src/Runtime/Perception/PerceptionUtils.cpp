/*
 * Finds cues, sounds and actors around a point through their colliders, and judges whether
 * something lies within an angle and how much stands in front of it. The range searches share
 * ComponentsInRange. GetPerceptionQuery filters the visual cues, measures the accepted ones with
 * Sight and sorts them by distance. Angles are checked before sight lines, because casting a
 * sphere through the scene is the dearer test.
 */
#include "Runtime/Perception/PerceptionUtils.h"

#include <algorithm>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneObject.h"
#include "GameModel/Actors/Actor.h"
#include "GameModel/Attributes/AttributesExtensions.h"
#include "GameModel/Services/SoundEffects/SoundCue.h"
#include "Runtime/Perception/VisualCue.h"
#include "Utils/EngineUtils/Extensions/ColliderExtensions.h"
#include "Utils/EngineUtils/LayersAndTags/EngineLayers.h"

namespace Runtime::PerceptionUtils {

using namespace Engine;
using GameModel::Actors::Actor;
using GameModel::Attributes::ActorInfo_Visibility;
using Utils::EngineUtils::Extensions::ColliderExtensions::ContainsPoint;
using Utils::EngineUtils::LayersAndTags::EngineLayers;
using Utils::EngineUtils::LayersAndTags::LayerUtils::GetLayerMask;

namespace {

constexpr LayerMask CueLayers = GetLayerMask(EngineLayers::Actors, EngineLayers::TransparentFX);
// Actors count as occluders too, which is why GetVisibilityPenalty has to leave out the bodies at
// both ends.
constexpr LayerMask OccluderLayers =
    GetLayerMask(EngineLayers::Actors, EngineLayers::Map, EngineLayers::Default);

template <class T>
Found<T> ComponentsInRange(Vec3 position, float radius, LayerMask layers) {
  std::array<Collider*, MaxColliderCount> buffer;
  Found<T> found;
  for (const Collider* collider : Physics::OverlapSphere(position, radius, layers, buffer)) {
    if (T* component = collider->Object().GetComponent<T>()) found.Add(*component);
  }
  return found;
}

template <class Filter>
void Query(Vec3 from, float range, Filter accepts, std::vector<ActorPerceptionData>& sightings) {
  sightings.clear();
  for (VisualCue* cue : GetVisualCuesInRange(from, range)) {
    // Sight records an obstructed cue too, so the result may hold cues whose Visibility() is 0 or
    // less, and the reader has to test it.
    if (accepts(*cue)) sightings.push_back(Sight(from, *cue, range));
  }
  std::ranges::sort(sightings, ActorPerceptionDataComparer{});
}

}  // namespace

Found<VisualCue> GetVisualCuesInRange(Vec3 worldPosition, float radius) {
  return ComponentsInRange<VisualCue>(worldPosition, radius, CueLayers);
}

Found<SoundCue> GetSoundsInRange(Vec3 worldPosition, float radius) {
  return ComponentsInRange<SoundCue>(worldPosition, radius, CueLayers);
}

Found<Actor> GetActorsInRange(Vec3 worldPosition, float radius) {
  return ComponentsInRange<Actor>(worldPosition, radius, GetLayerMask(EngineLayers::Actors));
}

float GetVisibilityPenalty(Vec3 from, Vec3 to, float distance) {
  // A gaze has some width, so that it does not slip through the seam between two walls.
  constexpr float GazeRadius = 0.15F;
  std::array<RaycastHit, 20> buffer;
  const Vec3 direction = Normalized(to - from);
  // Starting one radius ahead keeps the sphere from reaching behind the viewer.
  const Ray gaze{from + direction * GazeRadius, direction};
  const float length = std::min(glm::distance(from, to), distance);

  float penalty = 0;
  for (const auto& hit : Physics::SphereCastAll(gaze, GazeRadius, length, OccluderLayers, buffer)) {
    // The viewer and the target would otherwise hide each other with their own colliders.
    if (ContainsPoint(*hit.Collider, from) || ContainsPoint(*hit.Collider, to)) continue;
    const Actor* actor = Actor::Of(*hit.Collider);
    // A wall takes a full 1 and an actor its visibility, so one actor at 0.4 gives -0.4, and a
    // wall behind it makes that -1.4.
    penalty -= actor ? ActorInfo_Visibility(actor->Attributes)->Value() : 1;
  }
  return penalty;
}

bool LooksInDirection(const Transform& transform, Vec3 direction, float angleError) {
  constexpr Vec3 Ground(1, 0, 1);
  // The height is dropped, so a target far above or below can still count. An angle of 60 allows
  // 30 degrees to either side.
  return Angle(direction * Ground, transform.Forward() * Ground) <= angleError / 2;
}

bool GotInAngle(const Transform& transform, Vec3 target, float angle) {
  return LooksInDirection(transform, target - transform.Position(), angle);
}

bool GotInAngle(const Transform& transform, const Ref<Transform>& target, float angle) {
  // Tested first, so that an empty reference gives false and is not followed.
  return target && GotInAngle(transform, target->Position(), angle);
}

bool CanSeePoint(const Transform& transform, Vec3 target, float visionDistance, float angleError) {
  // The cast comes last, after the cheaper tests. One wall gives exactly -1 and blocks the view,
  // while two actors at 0.4 give -0.8 and do not.
  return glm::distance(transform.Position(), target) < visionDistance &&
         GotInAngle(transform, target, angleError) &&
         GetVisibilityPenalty(transform.Position(), target, visionDistance) > -1;
}

ActorPerceptionData Sight(Vec3 from, VisualCue& cue, float range) {
  const Vec3 position = cue.Transform->Position();
  // The distance is that to the cue's transform, which may exceed the range when just the edge of
  // its collider lies inside.
  return {cue, GetVisibilityPenalty(from, position, range), glm::distance(from, position)};
}

void GetPerceptionQuery(const Transform& actor, float range, float angle,
                        std::vector<ActorPerceptionData>& sightings) {
  const auto inCone = [&](const VisualCue& cue) { return GotInAngle(actor, cue.Transform, angle); };
  Query(actor.Position(), range, inCone, sightings);
}

void GetPerceptionQuery(Vec3 from, float range, std::vector<ActorPerceptionData>& sightings) {
  const auto anywhere = [](const VisualCue&) { return true; };
  Query(from, range, anywhere, sightings);
}

}  // namespace Runtime::PerceptionUtils
