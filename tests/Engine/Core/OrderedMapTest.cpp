/*
 * Checks the iteration order of the ordered containers, changes made during a loop, and the error
 * for a missing key.
 */
#include "Engine/Core/OrderedMap.h"

#include <gmock/gmock.h>

#include <ranges>

using namespace Engine;
using testing::ElementsAre;

TEST(OrderedMapTest, ANewEntryTakesThePlaceLastFreed) {
  OrderedSet<std::string> set{"a", "b", "c", "d"};
  set.Remove("a");
  set.Remove("c");
  for (const char* key : {"e", "b", "f", "g"}) set.Add(key);
  // The last place freed is c's, so e goes there and f takes a's. The key b is already present,
  // and g is appended.
  EXPECT_THAT(set, ElementsAre("f", "b", "e", "d", "g"));
}

TEST(OrderedMapTest, ALoopSurvivesRemovalsAndGrowth) {
  OrderedMap<int, int> map;
  for (int key = 0; key < 100; ++key) map[key * 16] = key;
  for (const int key : std::views::keys(map)) {
    if (key % 32 == 0) map.Remove(key);
    if (key == 16) {
      for (int odd = 1; odd < 400; odd += 2) map.Set(odd, -1);
    }
  }
  // Of 100 keys the 50 multiples of 32 go, and 200 odd ones come: 50 + 200.
  EXPECT_EQ(map.size(), 250U);
  EXPECT_EQ(map.At(99 * 16), 99);
  EXPECT_FALSE(map.Contains(98 * 16));
}

TEST(OrderedMapTest, AMissingKeyIsNamed) {
  const OrderedMap<std::string, int> wallet{{"Gem", 3}};
  EXPECT_THAT([&] { wallet.At("Coin"); },
              testing::ThrowsMessage<MissingError>("Missing key 'Coin'"));
}
