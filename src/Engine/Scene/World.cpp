/*
 * Owns the run of the game from start to teardown, for one world at a time. `RunFrame` fixes the
 * order of a frame: requested scene changes, fixed steps, the frame phase, resumed tasks,
 * animation, the late phase, then destruction and the closing hooks. Errors from systems and from
 * the end-of-frame event are logged, so they do not cut a frame short.
 */
#include "Engine/Scene/World.h"

#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/LifeCycle.h"
#include "Engine/Scene/Scenes.h"

namespace Engine {

namespace {

enum class WorldState { Absent, Running, Closing };
WorldState worldState = WorldState::Absent;

// The destructor calls this too, and an exception that escaped from there would end the program.
void EndFrame() {
  try {
    World::FrameEnded().Raise();
  } catch (...) {
    Log::Exception(std::current_exception(), "The end of the frame");
  }
}

template <class... Args>
void CallSystems(void (System::*hook)(Args...), Args... args) {
  // Asks by index on each turn, so a system added at the end during the calls is reached as well.
  // A null ends the loop.
  for (int index = 0; System* system = Systems::At(index); ++index) {
    try {
      (system->*hook)(args...);
    } catch (...) {
      Log::Exception(std::current_exception(), TypeName(typeid(*system)));
    }
  }
}

}  // namespace

World::World() {
  if (worldState != WorldState::Absent) throw std::logic_error("There is a world already");
  worldState = WorldState::Running;
  Time::Reset();
  // A fixed seed starts each world with the same random sequence.
  Random::Seed(0);
  ComponentRegistry::AddEngineComponents();
}

World::~World() {
  // What the last frame left asked for is done while everything still stands.
  EndFrame();
  worldState = WorldState::Closing;
  // Tasks are cancelled before the scenes go, so none resumes on destroyed objects, and again
  // afterwards for those started during the teardown.
  Tasks::CancelAll();
  Scenes::DestroyAll();
  Tasks::CancelAll();
  Tasks::SetUnobservedHandler(nullptr);
  LifeCycle::Get().FreeDestroyed();
  // Comes after the scenes, since the list that owns them is itself a system.
  Systems::DestroyAll();
  worldState = WorldState::Absent;
}

void World::RunFrame(float realSeconds) {
  LifeCycle& lifeCycle = LifeCycle::Get();
  Time::BeginFrame(realSeconds);
  CallSystems(&System::OnBeginFrame);
  Scenes::CarryOutRequests();
  // A frame may take several steps or none, depending on the time that has built up.
  while (Time::TakeStep()) {
    lifeCycle.Run(Phase::Step);
    CallSystems(&System::OnSimulate, Time::FixedStep);
  }
  lifeCycle.Run(Phase::Frame);
  // Comes before animation and the late phase, so both see what the tasks changed in this frame.
  Tasks::Resume();
  CallSystems(&System::OnAnimate);
  lifeCycle.Run(Phase::LateFrame);
  lifeCycle.DestroyDoomed();
  lifeCycle.FreeDestroyed();
  CallSystems(&System::OnEndFrame);
  EndFrame();
}

bool World::IsClosing() { return worldState == WorldState::Closing; }

Event<>& World::FrameEnded() {
  static Event<> ended;
  return ended;
}

}  // namespace Engine
