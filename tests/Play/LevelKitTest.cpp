/*
 * Lets the guards of each level walk for up to 90 seconds while the player stands still, and
 * checks that all of them complete a round and none grows alert.
 */
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Data/Resources.h"
#include "Engine/Scene/World.h"
#include "Runtime/Behaviours/AIStates/EnemyAI.h"
#include "Support/GameTest.h"

namespace {

using LevelKitTest = GameTest;

std::vector<std::string> ShippedLevels() {
  const Engine::World world;
  std::vector<std::string> levels = Engine::Resources::Names("scenes");
  // A scene without a "plan" is not counted as a level.
  std::erase_if(levels, [](const std::string& name) {
    return !Engine::Resources::LoadData("scenes", name)["plan"];
  });
  return levels;
}

TEST_F(LevelKitTest, EveryGuardCompletesHisRoundAndNoneNoticesAPlayerWhoStaysAtTheStart) {
  const auto levels = ShippedLevels();
  ASSERT_FALSE(levels.empty());
  for (const std::string& level : levels) {
    SCOPED_TRACE(level);
    const std::string columns = "levelNumber,levelIds,coinRewardAmount,stageType,gemRewardAmount";
    WriteAsset("tables/LevelGeneration.csv", columns + "\n1,[" + level + "],0,1,0\n");
    StartRun();

    // A round is complete when the guard starts over.
    std::map<std::string, std::size_t> lastPoints;
    std::set<std::string> unfinished;
    for (const auto& guard : Data().Level.Enemies()) unfinished.insert(guard->Id());
    ASSERT_FALSE(unfinished.empty());
    // 900 steps of 0.1 seconds make the 90 seconds; the loop ends sooner once every guard is
    // through.
    for (int tenths = 0; tenths < 900 && !unfinished.empty(); ++tenths) {
      driver->Wait(0.1F);
      for (const auto& guard : Data().Level.Enemies()) {
        const auto& mind = guard->GetEffect<Runtime::Behaviours::EnemyAI>()->Blackboard;
        ASSERT_LT(mind.Alert(), 0.3F) << guard->Id();
        const std::size_t point = mind.RoutePointIndex();
        // exchange() stores the new index and hands back the last one: going from 3 to 0 gives 0 <
        // 3, a finished round. A guard seen for the first time has 0 in the map, and no index is
        // below that.
        if (point < std::exchange(lastPoints[guard->Id()], point)) unfinished.erase(guard->Id());
      }
    }
    EXPECT_THAT(unfinished, testing::IsEmpty());
  }
}

}  // namespace
