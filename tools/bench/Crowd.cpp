/*
 * Measures frames of a crowd in a scene made for the purpose. Yard writes the scene into a
 * temporary asset folder, from which the Stage loads it in place of the level of the same name.
 * Circler then drags a virtual finger before each frame, so that the player keeps walking. After
 * the timed frames the benchmark runs two more seconds to measure speeds, and throws if a guard
 * was alarmed or out of view, since the figures would then describe other work.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Drawables/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "GameModel/Attributes/AttributesExtensions.h"
#include "Representation/Gameplay/FOV/Cones/OptimizedFov.h"
#include "Runtime/GameEvents/GlobalEvents.h"
#include "Utils/Collections/SeededRandom.h"
#include "bench/Benchmarks.h"
#include "bench/Measures.h"
#include "bench/Stage.h"
#include "playtest/GameView.h"

namespace Bench {
namespace {

using namespace Engine;
using namespace GameModel::Attributes;
using namespace Playtest;

constexpr int FloorSide = 40;
constexpr int WallCount = 60;
constexpr Vec3 FloorCenter(19.5F, 0, 19.5F);
constexpr float CircleRadius = 12;
/// It stands in for a shipped level, which the tables know.
constexpr const char* YardId = "Jungle02";

/// Writes the scene, the same in every run. The walls leave the player's circle free.
class Yard {
 public:
  // The order is part of the scene: patrol ends are tested against the walls, so the walls must
  // come first, and as each place is drawn from one seeded sequence, an extra draw shifts all that
  // follow.
  explicit Yard(std::int64_t guards) {
    for (int row = 0; row < FloorSide; ++row) scene += "  " + std::string(FloorSide, '.') + "\n";
    const Vec3 start = FloorCenter + Axis::Right * CircleRadius;
    scene += fmt::format("objects:\n  - {{template: Player, at: {}}}\n", Written(start));
    while (std::ssize(walls) < WallCount) AddWall(Anywhere());
    for (int id = 1; id <= guards; ++id) AddPatrol(id);
  }

  void SaveUnder(const std::filesystem::path& assetFolder) const {
    std::filesystem::create_directory(assetFolder / "scenes");
    std::ofstream(assetFolder / "scenes" / fmt::format("{}.yaml", YardId)) << scene;
  }

 private:
  static std::string Written(Vec3 at) { return fmt::format("[{}, {}, {}]", at.x, at.y, at.z); }

  Vec3 Anywhere() {
    // Hundredths of a metre up to 18 either way, so places lie between 1.5 and 37.5 on both axes,
    // inside the 40 metre floor.
    const auto offset = [this] { return static_cast<float>(random.Next(-1800, 1800)) / 100; };
    // Braces evaluate their values from left to right, which fixes which draw becomes x and which
    // z; a call with parentheses would leave that to the compiler.
    return FloorCenter + Vec3{offset(), 0, offset()};
  }

  // Draws until a place is at least 1.6 metres from the middle of each wall. Sixty walls rule out
  // at most some 483 of the 1296 square metres drawn from, so a free place soon turns up; many
  // more walls could make this loop run on.
  Vec3 ClearOfWalls() {
    while (true) {
      const Vec3 place = Anywhere();
      const auto isNear = [place](Vec3 wall) { return glm::distance(wall, place) < 1.6F; };
      if (std::ranges::none_of(walls, isNear)) return place;
    }
  }

  void AddWall(Vec3 place) {
    // Refuses middles between 10.4 and 13.6 metres from the centre, the band round the player's
    // circle. A refused wall is not counted, so the constructor's loop draws another.
    if (std::abs(glm::distance(place, FloorCenter) - CircleRadius) < 1.6F) return;
    // The place on the ground is kept, while the scene gets the raised one, so that ClearOfWalls
    // compares distances on the flat.
    walls.push_back(place);
    scene += fmt::format(
        "  - {{template: Block, at: {}, scale: [2, 1, 1], with: {{models: [RuinWall]}}}}\n",
        Written(place + Axis::Up));
  }

  void AddPatrol(int id) {
    const Vec3 from = ClearOfWalls();
    const Vec3 to = ClearOfWalls();
    scene += fmt::format("  - {{template: Patrol, with: {{id: {}, from: {}, to: {}, wait: 0}}}}\n",
                         id, Written(from), Written(to));
  }

  Utils::Collections::SeededRandom random{1};
  std::vector<Vec3> walls;
  std::string scene = "base: JungleLevel\nplan: |\n";
};

/// The guards still look for him and he for them, but nobody is alarmed and nobody fires.
void KeepThePeace(Actor& player) {
  // A multiplier counts on top of one, as with the 999 in Toughen that makes a thousandfold, so -1
  // brings the value down to nothing.
  ActorInfo_Visibility(player.Attributes)->SetMultiplier("Bench", -1);
  Movement_Loudness(player.Attributes)->SetMultiplier("Bench", -1);
  player.RemoveEffect("Attacking");
}

/// Only the cones in view are built.
void ShowWholeFloor(Driver& driver) {
  // The far plane has to lie beyond the camera's new distance of 200, or the floor would be
  // clipped away.
  Service<Camera>().FarClip = 400;
  driver.Debug("CameraDistance", "200");
}

/// Steers the player round the circle, and the other way round whenever guards have held him up.
class Circler {
 public:
  Circler(Driver& driver, const Actor& player) : driver(driver), player(player) {
    // The finger goes down once, in the middle of the screen; from then on Steer just moves it.
    driver.FingerDown(Thumb, rest);
  }

  void Steer() {
    const Vec3 offset = PositionOf(player) - FloorCenter;
    // Looks four times a second whether the player has moved less than 0.2 metres since the last
    // look, and if so turns it round. The last offset starts at zero, about 12 metres from the
    // real one, so the first look does not turn it.
    if (++frame % (Driver::FrameRate / 4) == 0) {
      if (glm::distance(std::exchange(lastOffset, offset), offset) < 0.2F) sense = -sense;
    }
    const Vec2 outward = glm::normalize(Vec2(offset.x, offset.z));
    // The tangent, of length one, plus a pull back to the circle that grows with the error. At an
    // offset of (14, 0) with sense 1 this is (0, 1) + (1, 0) * -2 = (-2, 1), inward and onward.
    // The tangent part keeps it from being zero, so it can be normalized.
    const Vec2 way =
        Vec2(-outward.y, outward.x) * sense + outward * (CircleRadius - glm::length(offset));
    driver.FingerMove(Thumb, rest + glm::normalize(way) * 100.F);
  }

 private:
  static constexpr int Thumb = 0;

  Driver& driver;
  const Actor& player;
  Vec2 rest = Application::Get().ScreenSize / 2.F;
  Vec3 lastOffset{0};
  float sense = 1;
  int frame = 0;
};

void RequireCalmAndInView(const Actor& guard) {
  if (AlertOf(guard) > 0) throw Failure(guard.Id() + " has been alarmed");
  const auto* cone =
      guard.Object().GetComponentInChildren<Representation::Gameplay::FOV::OptimizedFov>();
  if (!cone->IsMeshInFrustum(*cone->renderer, Service<Camera>())) {
    throw Failure(guard.Id() + " is out of view");
  }
}

/// The mean over a second, in metres a second: a crowd that has jammed would be a cheap one.
float MeanSpeed(const std::vector<Ref<Actor>>& actors, const std::function<void()>& runFrame) {
  // Adds up the steps of each frame, not the distance between start and end, so a guard that turns
  // back still counts in full. As the frames make up one second, the metres walked are already
  // metres a second. It needs at least one actor.
  float walked = 0;
  std::vector<Vec3> places(actors.size());
  for (int frame = 0; frame < Driver::FrameRate; ++frame) {
    std::ranges::transform(actors, places.begin(),
                           [](const auto& one) { return PositionOf(*one); });
    runFrame();
    for (std::size_t i = 0; i < actors.size(); ++i) {
      walked += glm::distance(places[i], PositionOf(*actors[i]));
    }
  }
  return walked / static_cast<float>(actors.size());
}

}  // namespace

void Crowd(benchmark::State& state) {
  const TemporaryFolder assetFolder;
  Yard(state.range(0)).SaveUnder(assetFolder.Path());
  Stage stage(assetFolder.Path());
  // Subscribed before the level is entered, so that the player is calmed as it activates, before
  // the guards can notice it.
  const auto loaded = Service<Runtime::GameEvents::GlobalEvents>().PlayerActivated.Subscribe(
      [] { KeepThePeace(*Stage::Game().Level.Player()); });
  stage.Enter(YardId);
  ShowWholeFloor(stage.Driver());

  const Ref<Actor> player = Stage::Game().Level.Player();
  const auto guards = Stage::Game().Level.Enemies();
  Circler circler(stage.Driver(), *player);
  const auto runFrame = [&] {
    circler.Steer();
    stage.Driver().RunFrame();
  };
  // The benchmark's clock starts with the first KeepRunning, so neither the staging nor these ten
  // seconds are timed.
  for (int warmUp = 0; warmUp < 10 * Driver::FrameRate; ++warmUp) runFrame();

  const std::size_t allocationsBefore = AllocationCount();
  while (state.KeepRunning()) runFrame();
  const auto allocations = static_cast<double>(AllocationCount() - allocationsBefore);

  state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
  // Each call runs another second of frames, after the allocations have been read and the clock
  // has stopped.
  state.counters["guard_speed"] = MeanSpeed(guards, runFrame);
  state.counters["player_speed"] = MeanSpeed({player}, runFrame);
  for (const auto& guard : guards) RequireCalmAndInView(*guard);
  stage.RequireNoErrors();
}

}  // namespace Bench
