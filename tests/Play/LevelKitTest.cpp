#include <set>
#include <string>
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

    // A round is complete when the guard is back on his way to its first point.
    std::set<std::string> underWay;
    std::set<std::string> unfinished;
    for (const auto& guard : Data().Level.Enemies()) unfinished.insert(guard->Id());
    ASSERT_FALSE(unfinished.empty());
    for (int tenths = 0; tenths < 900 && !unfinished.empty(); ++tenths) {
      driver->Wait(0.1F);
      for (const auto& guard : Data().Level.Enemies()) {
        const auto& mind = guard->GetEffect<Runtime::Behaviours::EnemyAI>()->Blackboard;
        ASSERT_LT(mind.Alert(), 0.3F) << guard->Id();
        if (mind.RoutePointIndex() > 0) {
          underWay.insert(guard->Id());
        } else if (underWay.contains(guard->Id())) {
          unfinished.erase(guard->Id());
        }
      }
    }
    EXPECT_THAT(unfinished, testing::IsEmpty());
  }
}

}  // namespace
