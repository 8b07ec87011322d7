#pragma once

#include "Engine/Data/MemberTable.h"
#include "Runtime/Services.h"

namespace Runtime::GameUtilities::Functions {

/// Picks the scenes of a session.
class LevelGenerationUtils {
 public:
  /// Fills every slot of the current stage, using no scene twice. The same seed gives the same
  /// scenes. Throws a `MissingError` when a slot has no candidate left.
  void GenerateLevels();

  void Describe(Engine::MemberTable& members);

 private:
  Engine::Injected<Configs> configs;
  Engine::Injected<Player> player;
};

}  // namespace Runtime::GameUtilities::Functions
