#pragma once

#include <string>
#include <vector>

#include "Engine/Core/OrderedMap.h"
#include "Utils/Collections/CollectionsExtensions.h"

namespace Utils::EngineUtils::Serialization {

/// An ordered map that can mirror itself into a plain list of entries, for a serializer that knows
/// only lists. Scene files and saves write it as a map; at run time the map is the truth.
template <class TKey, class TValue>
class UDictionary : public Engine::OrderedMap<TKey, TValue> {
 public:
  struct KeyValueEntry {
    TKey Key;
    TValue Value;
  };

  using Engine::OrderedMap<TKey, TValue>::OrderedMap;

  template <class Pairs>
  UDictionary& FromDictionary(const Pairs& dictionary) {
    this->Clear();
    return Collections::Add(*this, dictionary);
  }

  std::vector<KeyValueEntry>& Entries() { return entries; }

  /// Mirrors the map into the list. Later entries of a repeated key stay in front, so that a row
  /// which somebody is still editing is not lost.
  void OnBeforeSerialize() {
    Engine::OrderedSet<TKey> seen;
    std::erase_if(entries, [&](const KeyValueEntry& entry) { return seen.Add(entry.Key); });
    for (const auto& [key, value] : *this) entries.push_back({key, value});
  }

  /// Rebuilds the map from the list; the first entry of a key wins.
  void OnAfterDeserialize() {
    this->Clear();
    for (const KeyValueEntry& entry : entries) this->TryAdd(entry.Key, entry.Value);
  }

 private:
  std::vector<KeyValueEntry> entries;
};

/// Items under their own ids. `T` is how an item is held: `Engine::Ref<Actor>`, say, or
/// `std::shared_ptr<Route>`.
template <class T>
class IdDictionary : public UDictionary<std::string, T> {
 public:
  /// Replaces an item of the same id.
  void Add(const T& value) { this->Set(value->Id(), value); }
  IdDictionary& Add(const IdDictionary& dictionary) { return Collections::Add(*this, dictionary); }

  using UDictionary<std::string, T>::Remove;
  /// Removes whichever item stands under this one's id.
  bool Remove(const T& value) { return this->Remove(Engine::HashedText(value->Id())); }
};

}  // namespace Utils::EngineUtils::Serialization
