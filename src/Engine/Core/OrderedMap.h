#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/Errors.h"
#include "Engine/Core/TypeName.h"

namespace Engine {

/// A borrowed text with its hash. A `constexpr` one is looked up without hashing at run time.
struct HashedText {
  constexpr HashedText(std::string_view text) : text(text) {
    for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
  }
  constexpr HashedText(const char* text) : HashedText(std::string_view(text)) {}
  HashedText(const std::string& text) : HashedText(std::string_view(text)) {}

  std::string_view text;
  std::uint32_t hash = 2166136261U;
};

namespace Detail {

/// How keys are looked up: numbers and enumerations as they are, texts without a copy.
template <class Key>
struct KeyTraits {
  using Lookup = Key;
  static std::uint32_t Hash(Key key) { return static_cast<std::uint32_t>(key); }
  static Key Value(Key key) { return key; }
  static std::string Name(Key key) { return std::to_string(static_cast<long long>(key)); }
};

template <>
struct KeyTraits<std::string> {
  using Lookup = HashedText;
  static std::uint32_t Hash(HashedText key) { return key.hash; }
  static std::string_view Value(HashedText key) { return key.text; }
  static std::string_view Name(HashedText key) { return key.text; }
};

/// The hash table under `OrderedMap` and `OrderedSet`: entries lie in one array, chained by index.
template <class Key, class Entry>
class OrderedTable {
  static constexpr int None = -1;
  struct Slot {
    std::optional<Entry> entry;
    std::uint32_t hash = 0;
    int next = None;  ///< In its bucket, or among the free slots.
  };

  /// Counts by index, so that entries may come and go during a loop.
  template <class Slots, class Value>
  class Cursor {
   public:
    using iterator_concept = std::forward_iterator_tag;
    using iterator_category = std::forward_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using pointer = Value*;
    using reference = Value&;

    Cursor() = default;
    explicit Cursor(Slots* slots) : slots(slots) { SkipFree(); }

    Value& operator*() const { return *(*slots)[index].entry; }
    Value* operator->() const { return &**this; }
    Cursor& operator++() {
      ++index;
      SkipFree();
      return *this;
    }
    Cursor operator++(int) { return std::exchange(*this, std::next(*this)); }
    bool operator==(const Cursor& other) const {
      return AtEnd() || other.AtEnd() ? AtEnd() == other.AtEnd() : index == other.index;
    }

   private:
    bool AtEnd() const { return !slots || index >= slots->size(); }
    void SkipFree() {
      while (!AtEnd() && !(*slots)[index].entry) ++index;
    }

    Slots* slots = nullptr;
    std::size_t index = 0;
  };

 public:
  using Lookup = typename KeyTraits<Key>::Lookup;
  using value_type = Entry;
  using iterator = Cursor<std::vector<Slot>, Entry>;
  using const_iterator = Cursor<const std::vector<Slot>, const Entry>;

  iterator begin() { return iterator(&slots); }
  iterator end() { return {}; }
  const_iterator begin() const { return const_iterator(&slots); }
  const_iterator end() const { return {}; }
  std::size_t size() const { return slots.empty() ? 0 : slots.size() - freeCount; }
  bool empty() const { return size() == 0; }

  bool Contains(Lookup key) const { return FindEntry(key) != nullptr; }

  /// False when the key was not there.
  bool Remove(Lookup key) {
    const int index = IndexOf(key);
    if (index == None) return false;
    int* link = &buckets[BucketOf(slots[index].hash)];
    while (*link != index) link = &slots[*link].next;
    *link = std::exchange(slots[index].next, firstFree);
    firstFree = index;
    ++freeCount;
    // The entry dies last: its destructor may use this table.
    [[maybe_unused]] const auto removed = std::exchange(slots[index].entry, std::nullopt);
    return true;
  }

  void Clear() {
    std::ranges::fill(buckets, None);
    slots.clear();
  }

 protected:
  const Entry* FindEntry(Lookup key) const {
    const int index = IndexOf(key);
    return index == None ? nullptr : &*slots[index].entry;
  }

  /// The key must not be there yet.
  Entry& Insert(std::uint32_t hash, Entry entry) {
    const int index = TakeSlot();
    slots[index].entry.emplace(std::move(entry));
    slots[index].hash = hash;
    Chain(index);
    return *slots[index].entry;
  }

 private:
  static const Key& KeyOf(const Entry& entry) {
    if constexpr (std::is_same_v<Key, Entry>) {
      return entry;
    } else {
      return entry.first;
    }
  }

  std::size_t BucketOf(std::uint32_t hash) const { return hash & (buckets.size() - 1); }
  void Chain(int index) {
    slots[index].next = std::exchange(buckets[BucketOf(slots[index].hash)], index);
  }

  int IndexOf(Lookup key) const {
    if (buckets.empty()) return None;
    const std::uint32_t hash = KeyTraits<Key>::Hash(key);
    for (int index = buckets[BucketOf(hash)]; index != None; index = slots[index].next) {
      const Slot& slot = slots[index];
      if (slot.hash == hash && KeyOf(*slot.entry) == KeyTraits<Key>::Value(key)) return index;
    }
    return None;
  }

  int TakeSlot() {
    if (slots.empty()) freeCount = 0;
    if (freeCount > 0) {
      --freeCount;
      return std::exchange(firstFree, slots[firstFree].next);
    }
    const int count = static_cast<int>(slots.size());
    if (slots.size() == buckets.size()) {
      buckets.assign(std::max<std::size_t>(4, 2 * slots.size()), None);
      slots.reserve(buckets.size());
      for (int index = 0; index < count; ++index) Chain(index);
    }
    slots.emplace_back();
    return count;
  }

  std::vector<Slot> slots;
  std::vector<int> buckets;
  int firstFree = None;
  std::size_t freeCount = 0;
};

}  // namespace Detail

/// A hash map that enumerates its (key, value) pairs in insertion order, a new entry taking the
/// place last freed. Keys are texts, whole numbers or enumerations. Adding an entry may move the
/// values, so hold no reference to one across it; a loop survives both adding and removing.
template <class Key, class Value>
class OrderedMap : public Detail::OrderedTable<Key, std::pair<Key, Value>> {
  using Traits = Detail::KeyTraits<Key>;

 public:
  using Lookup = typename Traits::Lookup;
  using key_type = Key;
  using mapped_type = Value;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<std::pair<Key, Value>> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
  }

  /// The value, or null.
  const Value* Find(Lookup key) const {
    const auto* entry = this->FindEntry(key);
    return entry ? &entry->second : nullptr;
  }
  Value* Find(Lookup key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

  /// Throws a `MissingError` that names the key.
  const Value& At(Lookup key) const {
    const Value* value = Find(key);
    if (!value) ThrowMissing("key", Traits::Name(key));
    return *value;
  }
  Value& At(Lookup key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

  /// A copy of the value, or the fallback.
  Value ValueOr(Lookup key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : std::move(fallback);
  }

  /// Adds the entry, or replaces its value in its place.
  Value& Set(Lookup key, Value value) {
    if (Value* present = Find(key)) return *present = std::move(value);
    return Append(key, std::move(value));
  }

  /// False, and no change, when the key is taken.
  bool TryAdd(Lookup key, Value value) {
    if (this->Contains(key)) return false;
    Append(key, std::move(value));
    return true;
  }

  /// The value, added as a default one when it is missing.
  Value& operator[](Lookup key) {
    Value* present = Find(key);
    return present ? *present : Append(key, Value{});
  }

 private:
  Value& Append(Lookup key, Value value) {
    return this->Insert(Traits::Hash(key), {Key(Traits::Value(key)), std::move(value)}).second;
  }
};

/// The set that orders its members as `OrderedMap` does its keys.
template <class Key>
class OrderedSet : public Detail::OrderedTable<Key, Key> {
  using Traits = Detail::KeyTraits<Key>;

 public:
  OrderedSet() = default;
  OrderedSet(std::initializer_list<Key> keys) {
    for (const Key& key : keys) Add(key);
  }

  /// False when it was there already.
  bool Add(typename Traits::Lookup key) {
    if (this->Contains(key)) return false;
    this->Insert(Traits::Hash(key), Key(Traits::Value(key)));
    return true;
  }
};

}  // namespace Engine
