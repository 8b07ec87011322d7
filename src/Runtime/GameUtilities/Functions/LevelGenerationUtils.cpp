/*
 * Chooses one scene for each slot of the current stage and writes it into the session. Slots are
 * served in table order, and each takes its scene from what the earlier ones left.
 */
#include "Runtime/GameUtilities/Functions/LevelGenerationUtils.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/PlayerData/Player.h"
#include "Utils/Collections/CollectionsExtensions.h"

namespace Runtime::GameUtilities::Functions {

using namespace Engine;
using namespace Utils::Collections;

void LevelGenerationUtils::Describe(MemberTable& members) {
  members.Inject("configs", configs);
  members.Inject("player", player);
}

void LevelGenerationUtils::GenerateLevels() {
  auto& session = player->Session;
  const auto* slots = configs->Levels.Find(session.CurrentStage);
  if (!slots) {
    throw MissingError(fmt::format("LevelGeneration.csv has no stage {}", session.CurrentStage));
  }

  OrderedSet<std::string> picked;
  for (const auto& slot : *slots) {
    std::vector<std::string> candidates;
    for (const std::string& id : slot.LevelSet) {
      // A slot that lists A and B, after an earlier one took A, can only get B.
      if (!picked.Contains(id)) candidates.push_back(id);
    }
    if (candidates.empty()) {
      throw MissingError(fmt::format("LevelGeneration.csv leaves no scene for level {} of stage {}",
                                     slot.LevelNumber, session.CurrentStage));
    }
    // Each slot has a generator of its own, seeded from the session and the level number, so its
    // draw does not hang on how many draws came before.
    SeededRandom random(OffsetSeed(session.Seed(), slot.LevelNumber));
    const std::string id = RandomElementUsing(candidates, random);
    picked.Add(id);
    session.GeneratedLevels.Set(slot.LevelNumber, id);
  }
}

}  // namespace Runtime::GameUtilities::Functions
