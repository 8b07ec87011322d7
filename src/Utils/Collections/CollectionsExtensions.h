#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <utility>

#include "Utils/Collections/SeededRandom.h"

// Helpers over any range, and over `Engine::OrderedMap` and what derives from it.
namespace Utils::Collections {
inline namespace CollectionsExtensions {

template <std::ranges::range Range, class Action>
Range& ForEach(Range& items, Action action) {
  std::ranges::for_each(items, std::move(action));
  return items;
}

/// The value under the key, which is added first if it is missing.
template <class Map>
auto& GetOrCreate(Map& dictionary, typename Map::Lookup key,
                  typename Map::mapped_type defaultValue) {
  auto* present = dictionary.Find(key);
  return present ? *present : dictionary.Set(key, std::move(defaultValue));
}

/// The same; the factory is called only for a missing key.
template <class Map, std::invocable Factory>
auto& GetOrCreate(Map& dictionary, typename Map::Lookup key, Factory factory) {
  auto* present = dictionary.Find(key);
  return present ? *present : dictionary.Set(key, factory());
}

/// A copy of one element, for one draw. Throws std::out_of_range when there is none.
template <std::ranges::forward_range Range>
std::ranges::range_value_t<Range> RandomElementUsing(const Range& items, SeededRandom& rand) {
  const auto count = static_cast<int>(std::ranges::distance(items));
  if (count == 0) throw std::out_of_range("There is nothing to pick from");
  return *std::ranges::next(std::ranges::begin(items), rand.Next(0, count));
}

/// Picks differently in every run, whatever the game's seed: only for what cannot affect play.
template <std::ranges::forward_range Range>
std::ranges::range_value_t<Range> RandomElement(const Range& items) {
  SeededRandom rand = SeededRandom::Unseeded();
  return RandomElementUsing(items, rand);
}

/// Sets every pair of the second dictionary into the first.
template <class Map, class Pairs>
Map& Add(Map& dictionary1, const Pairs& dictionary2) {
  for (const auto& [key, value] : dictionary2) dictionary1.Set(key, value);
  return dictionary1;
}

/// A new dictionary with the pairs of both; the first one's values win.
template <class Map>
Map Merge(const Map& dictionary1, const Map& dictionary2) {
  Map merged;
  Add(Add(merged, dictionary2), dictionary1);
  return merged;
}

/// A key that is present gets the value; a missing one is added with the default instead.
template <class Map>
void SetOrCreate(Map& dictionary, typename Map::Lookup key, typename Map::mapped_type value,
                 typename Map::mapped_type defaultValue) {
  dictionary.Set(key, std::move(dictionary.Contains(key) ? value : defaultValue));
}

/// Does nothing for a missing key.
template <class Map>
void TrySetValue(Map& dictionary, typename Map::Lookup key, typename Map::mapped_type value) {
  if (auto* present = dictionary.Find(key)) *present = std::move(value);
}

/// The last of the items that score highest. Throws std::invalid_argument when there is none.
template <std::ranges::forward_range Range, class Selector>
std::ranges::range_value_t<Range> WithMax(const Range& items, Selector selector) {
  if (std::ranges::empty(items)) throw std::invalid_argument("An empty sequence has no maximum");
  auto best = std::ranges::begin(items);
  for (auto item = std::next(best); item != std::ranges::end(items); ++item) {
    if (!(std::invoke(selector, *item) < std::invoke(selector, *best))) best = item;
  }
  return *best;
}

}  // namespace CollectionsExtensions
}  // namespace Utils::Collections
