#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "Content/Rules/ContentRules.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Drawables/Scatter.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "GameModel/Actors/Actor.h"
#include "GameModel/Actors/Affiliation.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace ContentRules {
namespace {

using namespace Engine;

/// A cell of a plan, a metre wide: its x and its z, which is up the plan.
using Cell = std::pair<int, int>;

Cell operator+(Cell cell, Cell step) {
  return {cell.first + step.first, cell.second + step.second};
}
Cell operator-(Cell cell, Cell other) {
  return {cell.first - other.first, cell.second - other.second};
}

constexpr Cell UpThePlan{0, 1};
constexpr std::array<Cell, 4> Sides{Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}};

/// The cells that each kind of way painted on the floor covers, by the name of its objects: the
/// tracks, the walkways, whose arrows point up the plan, and the catwalks, which point nowhere.
std::map<std::string, std::set<Cell>> PaintedWays(const SceneObject& scene) {
  std::map<std::string, std::set<Cell>> ways;
  for (const auto& scatter : scene.GetComponentsInChildren<Scatter>(Among::Active)) {
    const std::string kind =
        Utils::StringExtensions::StringUtils::RemoveNumericSuffix(scatter->Object().Name());
    if (kind != "Track" && kind != "Walkway" && kind != "Catwalk") continue;
    const Vec3 middle = scatter->GetTransform().Position();
    const Vec3 size = scatter->GetTransform().Scale();
    for (int x = 0; x < RoundToInt(size.x); ++x) {
      for (int z = 0; z < RoundToInt(size.z); ++z) {
        ways[kind].insert({RoundToInt(middle.x + x - (size.x - 1) / 2),
                           RoundToInt(middle.z + z - (size.z - 1) / 2)});
      }
    }
  }
  return ways;
}

/// Characters walk on, and a turret is the hero's to deal with: neither closes a way.
bool IsGuard(const Collider& collider) {
  const auto* actor = collider.Object().GetComponent<GameModel::Actors::Actor>();
  return dynamic_cast<const CharacterController*>(&collider) ||
         (actor &&
          GameModel::Actors::Affiliation::Of(*actor) == GameModel::Actors::Affiliation::Enemy);
}

/// Whether the hero is stopped in that cell: by a wall, a pool's kerb or a barrel.
bool StopsFeet(Cell cell) {
  const int hero = *Layers::Find("Actors");
  LayerMask felt;
  for (int layer = 0; layer < Layers::Count; ++layer) {
    if (Physics::LayersCollide(hero, layer)) felt = felt | LayerMask(1U << layer);
  }
  std::array<Collider*, 16> found{};
  const Vec3 knee(cell.first, 0.4F, cell.second);
  for (const Collider* collider : Physics::OverlapSphere(knee, 0.3F, felt, found)) {
    if (!collider->IsTrigger() && !IsGuard(*collider)) return true;
  }
  return false;
}

/// A doorway, or a gap between two things that stop feet: three cells or less from side to side.
bool IsOpening(Cell cell, Cell way) {
  const Cell across{way.second, way.first};
  int width = 1;
  for (const Cell side : {across, Cell{-across.first, -across.second}}) {
    Cell next = cell + side;
    for (int free = 0; free < 3 && !StopsFeet(next); ++free, next = next + side) ++width;
  }
  return width <= 3;
}

void CheckTrackEnds(const std::set<Cell>& track, const Suspect& suspect) {
  for (const Cell cell : track) {
    std::vector<Cell> along;
    for (const Cell side : Sides) {
      if (track.contains(cell + side)) along.push_back(cell + side);
    }
    if (along.size() != 1) continue;
    const Cell past = cell + (cell - along.front());
    suspect.Require(!StopsFeet(past), "has a track that runs into a wall at {}, {}", past.first,
                    past.second);
  }
}

/// From the last arrow of a row, the way goes on up the plan to more of a way, or through an
/// opening, before anything stops the hero.
void CheckArrows(const std::set<Cell>& arrows, const std::set<Cell>& ways, const Suspect& suspect) {
  constexpr int Farthest = 200;
  for (const Cell cell : arrows) {
    if (arrows.contains(cell + UpThePlan)) continue;
    Cell ahead = cell + UpThePlan;
    for (int step = 0; step < Farthest && !StopsFeet(ahead) && !ways.contains(ahead) &&
                       !IsOpening(ahead, UpThePlan);
         ++step) {
      ahead = ahead + UpThePlan;
    }
    suspect.Require(!StopsFeet(ahead), "has arrows at {}, {} that point into a wall at {}, {}",
                    cell.first, cell.second, ahead.first, ahead.second);
  }
}

}  // namespace

void CheckTracks(const SceneObject& scene, Vec3 start, const std::string& file, Faults& faults) {
  const Suspect suspect(faults, file);
  auto ways = PaintedWays(scene);
  // A track that passes the hero's start goes on beneath his feet.
  ways["Track"].insert({RoundToInt(start.x), RoundToInt(start.z)});
  CheckTrackEnds(ways["Track"], suspect);
  std::set<Cell> waysOn = ways["Walkway"];
  waysOn.insert(ways["Catwalk"].begin(), ways["Catwalk"].end());
  CheckArrows(ways["Walkway"], waysOn, suspect);
}

}  // namespace ContentRules
