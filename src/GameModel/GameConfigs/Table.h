#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>

#include "Engine/Core/Errors.h"
#include "Engine/Core/OrderedMap.h"

namespace GameModel::GameConfigs {

/// What one table says, by key. Nothing checks on loading that an id leads anywhere, so the reader
/// who finds out is told which file to mend.
template <class Value, class Key = std::string>
class Table : public Engine::OrderedMap<Key, Value> {
  using Rows = Engine::OrderedMap<Key, Value>;

 public:
  explicit Table(std::string_view name) : name(name) {}

  Table& operator=(Rows rows) {
    Rows::operator=(std::move(rows));
    return *this;
  }

  const Value& At(typename Rows::Lookup key) const {
    if (const Value* value = this->Find(key)) return *value;
    throw Engine::MissingError(
        fmt::format("Missing key '{}' in {}.csv", Engine::Detail::KeyTraits<Key>::Name(key), name));
  }
  Value& At(typename Rows::Lookup key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

 private:
  std::string_view name;
};

}  // namespace GameModel::GameConfigs
