/*
 * Checks a loaded level as it stands in the world, through the game's own physics, navigation and
 * perception rather than the text of its file. CheckLevel first makes sure that there is a scene
 * and a player, then tests boxes and tracks, then the body of each actor, and at last each guard's
 * route. The stops that CheckRoute gathers feed CanBeShot, which looks for a place from which the
 * player could hit the guard.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "Content/Rules/ContentRules.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/Transform.h"
#include "GameModel/LevelData/Level.h"
#include "Runtime/ActorRegistry/ActorRegistryComponent.h"
#include "Runtime/LevelEndCheck/LevelEndChecker.h"
#include "Runtime/Perception/PerceptionUtils.h"
#include "playtest/GameView.h"

namespace ContentRules {
namespace {

using namespace Engine;
using namespace GameModel::Attributes;
using GameModel::LevelData::Level;
using GameModel::LevelData::PointType;
using Playtest::Actor;
using Playtest::PositionOf;

bool IsInPlainView(Vec3 from, Vec3 to) {
  // Asks the game's own perception, so what dims a guard's view counts here too; a penalty of -0.9
  // or lower passes for hidden.
  return Runtime::PerceptionUtils::GetVisibilityPenalty(from, to, glm::distance(from, to)) > -0.9F;
}

bool CanWalk(Vec3 from, Vec3 to) {
  NavMeshPath path;
  // A path that only leads part of the way counts as no path.
  return NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path) &&
         path.Status == NavMeshPathStatus::PathComplete;
}

void CheckMuzzle(const Actor& actor, const Suspect& suspect) {
  if (!suspect.Require(static_cast<bool>(actor.ShootPoint), "has no ShootPoint")) return;
  // The muzzle's height is measured from the world's zero, not from the actor's feet.
  const Ray shot{actor.ShootPoint->Position(), actor.ShootPoint->Forward()};
  suspect.Require(std::abs(shot.Direction.y) < 0.01F, "does not shoot level");
  suspect.Require(shot.Origin.y > 0.4F && shot.Origin.y < 1.1F, "shoots over or under its targets");
  // Bullets have no owner, and hit their shooter like anybody else.
  std::array<RaycastHit, 16> buffer;
  // Sweeps two units ahead on the actor's own layer only. Hits on anybody else do not matter; a
  // hit on the actor's own object or its children does.
  for (const auto& hit :
       Physics::SphereCastAll(shot, 0.1F, 2, 1U << actor.Object().Layer, buffer)) {
    suspect.Require(!hit.Collider->Object().IsUnder(actor.Object()), "would shoot {}",
                    hit.Collider->Name());
  }
}

void CheckBody(const Actor& actor, const Suspect& suspect) {
  const SceneObject& root = actor.Object();
  suspect.Require(static_cast<bool>(ActorInfo_Visibility(actor.Attributes)), "has no visibility");
  const auto colliders = std::ranges::count_if(root.Components(), [](const auto& component) {
    return dynamic_cast<const Collider*>(component.get()) != nullptr;
  });
  // The rest reads both the collider and the Representation, so it cannot go on without them.
  if (!suspect.Require(colliders == 1 && actor.Representation,
                       "needs one collider on its root, and a Representation")) {
    return;
  }
  const Vec3 eye = actor.Representation->Position();
  // The closest point of a collider to a point inside it is that point itself, so equality means
  // that the eye is within the body.
  suspect.Require(root.GetComponent<Collider>()->ClosestPoint(eye) == eye && eye.y > 0.15F &&
                      eye.y - PositionOf(actor).y < 1,
                  "has its Representation outside its body, or at a wrong height");
  if (const auto* animator = root.GetComponentInChildren<Animator>()) {
    suspect.Require(animator->Object().Parent()->IsUnder(actor.Representation->Object()),
                    "has its animator elsewhere than below its Representation");
    const std::string_view skin = ActorInfo_Skin(actor.Attributes).ValueOr("");
    suspect.Require(root.Find(skin) != nullptr, "has no skin {}", skin);
  }
  if (Runs(actor.Attributes, "Attacking")) CheckMuzzle(actor, suspect);
}

void CheckBoxes(const SceneObject& scene, const std::string& file, Faults& faults) {
  for (const auto& box : scene.GetComponentsInChildren<BoxCollider>(Among::Active)) {
    // A box that is switched off takes no part in collisions and is not held to the rules.
    if (!box->Enabled()) continue;
    const Suspect suspect(faults, file, box->Object().Path());
    const bool onMap = box->Object().Layer == Layers::Find("Map");
    const Vec3 forward = box->GetTransform().Forward();
    suspect.Require(IsZero(box->Center()), "is not centred on its box");
    suspect.Require(onMap || box->Object().Tag != "Walls", "is a wall, but not on Map");
    // The product of x and z is near zero only when the box faces along an axis: 0 at a quarter
    // turn, but 0.5 at 45 degrees.
    suspect.Require(!onMap || std::abs(forward.x * forward.z) < 0.01F,
                    "stands askew, which frays cones");
    suspect.Require(box->IsTrigger() || box->Object().Tag != "Barrier", "would take pickups");
  }
}

/// Answers where the guard is to be found.
std::vector<Vec3> CheckRoute(const Configs& configs, const Level& level, const Actor& guard,
                             const Suspect& suspect) {
  std::vector<Vec3> stops{PositionOf(guard)};
  const auto route = level.Routes.ValueOr(guard.Id());
  // A guard without a route is still sought at his post, so the caller never gets an empty list.
  if (!suspect.Require(route && !route->Points.empty(), "has no route of his name")) return stops;

  const float sight =
      AI_VisionDistance(configs.Attributes.At(AI_Id(guard.Attributes)->Value))->Value();
  const Vec3 eyeHeight = guard.Representation->Position() - PositionOf(guard);
  for (const auto& point : route->Points) {
    const Vec3 place = point.Transform->Position();
    // A point to observe is looked at from the latest stop and adds no stop of its own. It must
    // lie at about eye height and within half the guard's sight: with a sight of 8, nearer than 4.
    if (point.PointTypeIs(PointType::Observe)) {
      const Vec3 eye = stops.back() + eyeHeight;
      suspect.Require(std::abs(place.y - eye.y) < 0.3F && glm::distance(eye, place) < sight / 2 &&
                          IsInPlainView(eye, place),
                      "cannot make out his point at {:.1f}, {:.1f}", place.x, place.z);
    } else if (Runs(guard.Attributes, "Movement")) {
      suspect.Require(NavMesh::SamplePosition(place, 0.5F) && CanWalk(stops.back(), place),
                      "cannot walk to his point at {:.1f}, {:.1f}", place.x, place.z);
      // The stop is added even when he cannot get there, so the next leg is measured from it and
      // may fail too.
      stops.push_back(place);
    }
  }
  return stops;
}

/// The player can walk to some spot from which the weapon in hand reaches that one.
bool CanBeShot(const Actor& player, float range, Vec3 target) {
  const Vec3 eyeHeight = player.Representation->Position() - PositionOf(player);
  // Tries twelve headings on three rings, 36 spots at most. With a range of 10 the rings lie 2.5,
  // 5 and 9 away, all inside the range.
  for (const float share : {0.25F, 0.5F, 0.9F}) {
    for (int heading = 0; heading < 360; heading += 30) {
      const Vec3 offset =
          AngleAxis(static_cast<float>(heading), Axis::Up) * Axis::Forward * range * share;
      // Moves the spot onto walkable floor within 0.4. Where there is none, inside a wall for
      // example, the spot is skipped.
      const auto spot = NavMesh::SamplePosition(target + offset, 0.4F);
      if (spot && IsInPlainView(*spot + eyeHeight, target + eyeHeight) &&
          CanWalk(PositionOf(player), *spot)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

void CheckLevel(const Configs& configs, const std::string& levelId, Faults& faults) {
  const std::string file = levelId + ".yaml";
  const Suspect suspect(faults, file);
  const SceneObject* scene = Scenes::Find(levelId);
  const auto& level = Playtest::Service<Level>();
  // Everything below goes through the scene and the player.
  if (!suspect.Require(scene && level.Player(), "does not load, or has no Player")) return;
  suspect.Require(
      scene->GetComponentsInChildren<Runtime::LevelEndCheck::LevelEndChecker>().size() == 1,
      "needs exactly one LevelEndChecker");
  suspect.Require(static_cast<bool>(level.CameraBounds), "has no camera bounds");
  suspect.Require(!level.Enemies().empty(), "has no enemy, and is won at once");
  CheckBoxes(*scene, file, faults);
  CheckTracks(*scene, PositionOf(*level.Player()), file, faults);

  std::set<std::string> names;
  for (const auto& registry :
       scene->GetComponentsInChildren<Runtime::ActorRegistryComponent>(Among::Active)) {
    const Actor& actor = *Actor::Of(*registry);
    const Suspect part(faults, file, actor.Id());
    // Guards are matched to their routes by id, so two actors must not share one.
    part.Require(names.insert(actor.Id()).second, "is there twice");
    if (!part.Require(configs.Attributes.Contains(actor.ActorTypeId()), "has no sheet")) continue;
    // Registered things on other layers need a unique id and a sheet, but no body of this kind.
    if (actor.Object().Layer == Layers::Find("Actors")) CheckBody(actor, part);
  }

  const Actor& player = *level.Player();
  // The reach is that of the weapon the player holds as the level loads.
  const float range =
      Attacking_Range(configs.Attributes.At(Loadout_Weapon(player.Attributes)->Value))->Value();
  for (const auto& guard : level.Enemies()) {
    const Suspect part(faults, file, guard->Id());
    part.Require(Runs(guard->Attributes, "Durability"), "cannot be killed");
    // One stop within reach is enough: a guard on patrol may be out of reach for the rest of his
    // round.
    part.Require(std::ranges::any_of(CheckRoute(configs, level, *guard, part),
                                     [&](Vec3 stop) { return CanBeShot(player, range, stop); }),
                 "is out of the player's reach");
  }
}

}  // namespace ContentRules
