#pragma once

#include <tuple>

#include "Engine/Core/Event.h"
#include "Runtime/GameEvents/DamageDisplayData.h"

namespace Runtime::GameEvents {

/// How the flow of the game tells everybody else what has happened.
class GlobalEvents {
 public:
  /// The player has been given control: at the start of a run, and after every restart.
  Engine::Event<> PlayerActivated;
  /// The old level is still there.
  Engine::Event<> LevelRefreshStarted;
  /// The new level has woken.
  Engine::Event<> LevelRefreshFinish;
  Engine::Event<> LevelVictory;
  Engine::Event<> SessionStarted;
  Engine::Event<> SessionFinished;
  Engine::Event<const Representation::Gameplay::FOV::DamageDisplayData&> ActorDamaged;
  /// A new session waits behind the main screen.
  Engine::Event<> ToMainScreen;

  /// It holds no services.
  static std::tuple<> PublicMembers() { return {}; }
};

}  // namespace Runtime::GameEvents
