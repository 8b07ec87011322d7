/*
 * Pins down the seeded random numbers, the collection helpers and the serialized dictionaries. The
 * expected samples are exact, so a change to the generator or to the number of draws a helper
 * takes shows up here. The dictionary tests compare order as well as content, because ElementsAre
 * checks entries in sequence.
 */
#include <gmock/gmock.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Utils/Collections/CollectionsExtensions.h"
#include "Utils/EngineUtils/Serialization/UDictionary.h"

namespace {

using namespace Utils::Collections;
using namespace Utils::EngineUtils::Serialization;
using testing::ElementsAre;
using testing::Pair;
using Scores = UDictionary<std::string, int>;
using IntLimits = std::numeric_limits<int>;

TEST(SeededRandomTest, ASeedGivesItsKnownSamples) {
  EXPECT_EQ(SeededRandom(0).Next(), 1559595546);
  EXPECT_EQ(SeededRandom(42).Next(), 1434747710);
  EXPECT_EQ(SeededRandom(-42).Next(), 1434747710);
  // The sample for 42 is 0.668 of the largest int, and 10 + 0.668 × 10 cut to a whole number is
  // 16.
  EXPECT_EQ(SeededRandom(42).Next(10, 20), 16);
  // The smallest int has no positive counterpart that fits an int, so it shares the sequence of
  // the largest.
  EXPECT_EQ(SeededRandom(IntLimits::min()).Next(), SeededRandom(IntLimits::max()).Next());
  EXPECT_THROW(SeededRandom(0).Next(1, 0), std::invalid_argument);
}

TEST(SeededRandomTest, DrawsStayInRangeForTheLargestSeeds) {
  for (int step = -1000; step <= 1000; ++step) {
    // For positive steps the sum goes beyond the range of int, up to 1,999,993,000 above its
    // maximum, and must still yield a usable seed.
    SeededRandom rand(OffsetSeed(IntLimits::max(), step * 1999993LL));
    for (int draw = 0; draw < 60; ++draw) {
      const int value = rand.Next(-3, 4);
      ASSERT_TRUE(value >= -3 && value < 4) << step;
    }
  }
}

TEST(CollectionsTest, APickTakesOneDrawAndNeedsSomethingToPickFrom) {
  // Two generators with the same seed stay in step only if the pick takes exactly one draw. The
  // pick itself is index 2, since 0.668 × 3 is just above 2.
  SeededRandom picking(42);
  SeededRandom counting(42);
  EXPECT_EQ(RandomElementUsing(Engine::OrderedSet<std::string>{"a", "b", "c"}, picking), "c");
  counting.Next();
  EXPECT_EQ(picking.Next(), counting.Next());
  EXPECT_THROW(RandomElement(std::vector<int>()), std::out_of_range);
}

TEST(CollectionsTest, DictionaryHelpersTreatPresentAndMissingKeysApart) {
  Scores scores;
  EXPECT_EQ(GetOrCreate(scores, "a", 1), 1);
  EXPECT_EQ(GetOrCreate(scores, "a", 2), 1);
  // The factory throws, which proves that it is not called for a key that is present.
  GetOrCreate(scores, "a", []() -> int { throw std::logic_error("the key is present"); });
  // A missing key gets the last argument and a present one the argument before it, so "b" becomes
  // 2 and "a" becomes 7. TrySetValue leaves the missing "c" out.
  SetOrCreate(scores, "b", 5, 2);
  SetOrCreate(scores, "a", 7, 0);
  TrySetValue(scores, "c", 9);
  EXPECT_THAT(scores, ElementsAre(Pair("a", 7), Pair("b", 2)));

  const Scores other{{"b", 8}};
  // Merge puts the keys of `other` first but keeps the values of `scores`, so "b" leads with 2.
  // Add keeps the order of `scores` and takes the new value 8.
  EXPECT_THAT(Merge(scores, other), ElementsAre(Pair("b", 2), Pair("a", 7)));
  EXPECT_THAT(Add(scores, other), ElementsAre(Pair("a", 7), Pair("b", 8)));
}

TEST(CollectionsTest, TheLaterOfEqualMaximaWins) {
  const std::vector<std::string> words{"one", "three", "seven", "two"};
  // "three" and "seven" both have five letters.
  EXPECT_EQ(WithMax(words, &std::string::size), "seven");
}

TEST(UDictionaryTest, ARepeatedRowLosesOnLoadAndStaysInFrontOnSave) {
  Scores scores;
  scores.Entries() = {{"A", 1}, {"B", 2}, {"A", 3}};
  scores.OnAfterDeserialize();
  EXPECT_THAT(scores, ElementsAre(Pair("A", 1), Pair("B", 2)));

  // The refused row A=3 was kept aside. Saving writes it ahead of A=1, and as the first row wins
  // on loading, A is now 3.
  scores.Remove("B");
  scores.OnBeforeSerialize();
  scores.OnAfterDeserialize();
  EXPECT_THAT(scores, ElementsAre(Pair("A", 3)));
}

TEST(UDictionaryTest, ItemsAreAddedAndRemovedByIdAlone) {
  struct Route {
    std::string Id() const { return "Gate"; }
  };
  const auto first = std::make_shared<Route>();
  const auto second = std::make_shared<Route>();
  IdDictionary<std::shared_ptr<Route>> routes;
  routes.Add(first);
  routes.Add(second);
  EXPECT_THAT(routes, ElementsAre(Pair("Gate", second)));
  // Removing `first` takes out the entry that holds `second`, as both have the id "Gate".
  routes.Remove(first);
  EXPECT_TRUE(routes.empty());
}

}  // namespace
