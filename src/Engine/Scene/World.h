#pragma once

#include "Engine/Core/Event.h"

namespace Engine {

/// One run of the engine: its clock, tasks, systems and scenes. Only one exists at a time, and the
/// rest of the engine may be used only while it does. It draws nothing and never waits, so the same
/// game runs in a window, off screen, or as fast as it can.
class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  /// Destroys the scenes, latest first, with the persistent objects going before the first scene.
  ~World();

  /// Input, scene requests, `OnStart`, physics steps, `OnFrame`, waiting tasks, animation,
  /// `OnLateFrame`, destruction.
  void RunFrame(float realSeconds);

  /// True while the world is being destroyed: a bad time for a parting explosion.
  static bool IsClosing();

  /// Raised last in every frame, after the systems have ended it, and once more as the world ends,
  /// before anything is destroyed: for work that is to be done at most once a frame, however often
  /// it was asked for during the frame.
  static Event<>& FrameEnded();
};

}  // namespace Engine
