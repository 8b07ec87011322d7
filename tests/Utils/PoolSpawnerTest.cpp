/*
 * Checks a pool that hands out copies of a template and takes them back, and a plain spawner that
 * makes a new copy for each request. Each take carries a number, which differs even when the same
 * copy comes out again. Delayed returns follow game time, which the tests advance by hand.
 */
#include "Utils/EngineUtils/Spawner/PoolSpawner.h"

#include "Support/EngineTest.h"
#include "Utils/EngineUtils/Spawner/Spawner.h"

namespace {

using namespace Engine;
using namespace Utils::EngineUtils;

struct CrateProvider final : PoolSpawner<Transform> {
  void Return(Transform& item) override {
    // Counting in the override also catches the returns that the pool makes itself, after a delay
    // or in ReturnAll.
    ++returns;
    PoolSpawner::Return(item);
  }
  int returns = 0;
};

class PoolSpawnerTest : public EngineTest {
 protected:
  PoolSpawnerTest() {
    WriteAsset("templates/PooledCrate.yaml", "tag: Crate");
    pool.Initialize("Crate", Template::Find("PooledCrate"), 1);
    RunFrames();
  }

  Transform& Take() { return *pool.Get().Item; }

  CrateProvider pool;
};

TEST_F(PoolSpawnerTest, TheCopyReturnedLastIsHandedOutFirstAndThePoolGrowsOnDemand) {
  const auto [first, firstNumber] = pool.Get({1, 0, 2}, Axis::Right);
  EXPECT_THAT(first->Position(), IsNear(Vec3(1, 0, 2), 1e-5F));
  EXPECT_THAT(first->Forward(), IsNear(Axis::Right, 1e-5F));
  Transform& second = Take();
  first->Object().SetParent(SceneObject::Create("Level"));
  pool.Return(second);
  pool.Return(*first);
  // The repeated return has to be ignored; otherwise first would lie in the pool twice and the
  // Take below would yield it again.
  pool.Return(*first);
  EXPECT_FALSE(first->Object().ActiveSelf());
  EXPECT_EQ(first->Object().Parent()->Name(), "Crate-CrateProvider-Pool");

  const auto again = pool.Get();
  EXPECT_EQ(again.Item, first);
  EXPECT_EQ(again.Number, firstNumber + 2);
  EXPECT_TRUE(first->Object().ActiveSelf());
  EXPECT_EQ(&Take(), &second) << "returning twice must not hand one copy out twice";
  EXPECT_EQ(pool.Parent->Children().size(), 2U);
}

TEST_F(PoolSpawnerTest, ADelayedReturnCountsGameTime) {
  pool.ReturnDelayed(Take(), 0).Forget();
  EXPECT_EQ(pool.returns, 1);

  pool.ReturnDelayed(Take(), 0.5F).Forget();
  // The second spent at scale 0 does not count: 0.4 is short of the 0.5 asked for, and 0.4 + 0.15
  // = 0.55 passes it.
  Time::SetScale(0);
  Run(1);
  Time::SetScale(1);
  Run(0.4F);
  EXPECT_EQ(pool.returns, 1);
  Run(0.15F);
  EXPECT_EQ(pool.returns, 2);
}

TEST_F(PoolSpawnerTest, ADelayedReturnAppliesOnlyToTheTakeThatStartedIt) {
  Transform& retaken = Take();
  Transform& deactivated = Take();
  Transform& destroyed = Take();
  for (Transform* copy : {&retaken, &deactivated, &destroyed}) {
    pool.ReturnDelayed(*copy, 0.2F).Forget();
  }
  pool.Return(retaken);
  ASSERT_EQ(&Take(), &retaken);
  deactivated.Object().SetActive(false);
  destroyed.Object().Destroy();
  Run(1);

  // The single return is the explicit one; none of the three delayed returns took effect.
  EXPECT_EQ(pool.returns, 1);
  EXPECT_TRUE(retaken.Object().ActiveSelf());
  pool.ReturnAll();
  // Two more: the retaken copy and the deactivated one, which still counts as taken.
  EXPECT_EQ(pool.returns, 3);
  EXPECT_FALSE(pool.IsTaken(retaken));
}

TEST_F(PoolSpawnerTest, ASpawnerMakesANewCopyEveryTimeAndLogsWhenItCannot) {
  struct CrateSpawner : Spawner<Transform> {
  } spawner;
  EXPECT_FALSE(spawner.Get().Item);
  EXPECT_EQ(TakeErrors().size(), 1U);

  spawner.Initialize(Template::Find("PooledCrate"));
  const auto placed = spawner.Get({0, 3, 0}, Axis::Forward);
  // The failed Get has already used up number 1.
  EXPECT_EQ(placed.Number, 2);
  EXPECT_EQ(placed.Item->Position().y, 3);
  EXPECT_NE(spawner.Get().Item, placed.Item);
}

}  // namespace
