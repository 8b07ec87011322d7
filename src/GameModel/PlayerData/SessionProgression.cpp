/*
 * Resets, copies and saves the progress of a run, whose level and hearts each exist as a current
 * and a pending value.
 */
#include "GameModel/PlayerData/SessionProgression.h"

#include <limits>

#include "Engine/Core/Random.h"
#include "Utils/EngineUtils/Saves/SavedMembers.h"

namespace GameModel::PlayerData {

void SessionProgression::RandomizeSeed() {
  seed = Engine::Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void SessionProgression::Reset() {
  // Both go back together: a pending value left behind would return with the next
  // ApplyPendingLevel.
  CurrentLevel = PendingLevel = 1;
  Hearts = PendingHearts = 0;
  GeneratedLevels.Clear();
  seed = DefaultSeed;
}

SessionProgression SessionProgression::Clone() const {
  SessionProgression clone;
  clone.CurrentLevel = CurrentLevel;
  clone.PendingLevel = PendingLevel;
  return clone;
}

// Without the seed among the members, loading leaves it as the object has it.
void SessionProgression::DescribeSaved(Utils::EngineUtils::Saves::SavedMembers& members) {
  members.Member("CurrentLevel", CurrentLevel);
  members.Member("PendingLevel", PendingLevel);
  members.Member("CurrentStage", CurrentStage);
  members.Member("GeneratedLevels", GeneratedLevels);
  members.Member("Hearts", Hearts);
  members.Member("PendingHearts", PendingHearts);
}

}  // namespace GameModel::PlayerData
