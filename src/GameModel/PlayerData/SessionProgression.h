#pragma once

#include <string>

#include "Utils/EngineUtils/Serialization/UDictionary.h"

namespace Utils::EngineUtils::Saves {
class SavedMembers;
}

namespace GameModel::PlayerData {

/// Where a run through one stage stands. Winning and losing change only the pending values; the
/// next level refresh applies them.
class SessionProgression {
 public:
  /// Throws when no level has been generated for `CurrentLevel`.
  const std::string& CurrentLevelId() const { return GeneratedLevels.At(CurrentLevel); }

  void ApplyPendingLevel() { CurrentLevel = PendingLevel; }
  void ResetPendingLevel() { PendingLevel = CurrentLevel; }
  void ApplyPendingHearts() { Hearts = PendingHearts; }
  void ResetPendingHearts() { PendingHearts = Hearts; }

  /// Decides the session's levels, shop stock and upgrade cards. It is not saved.
  int Seed() const { return seed; }
  void RandomizeSeed();

  /// Back to the first level of the same stage.
  void Reset();
  /// Carries over the current and the pending level, and nothing else.
  SessionProgression Clone() const;

  void DescribeSaved(Utils::EngineUtils::Saves::SavedMembers& members);

  int CurrentLevel = 1;
  int PendingLevel = 1;
  int CurrentStage = 1;
  /// The scene of each level number.
  Utils::EngineUtils::Serialization::UDictionary<int, std::string> GeneratedLevels;
  int Hearts = 0;
  int PendingHearts = 0;

 private:
  static constexpr int DefaultSeed = 0;

  int seed = DefaultSeed;
};

}  // namespace GameModel::PlayerData
