#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One value of a YAML file: nothing, a text, a list or a map. It never changes, is cheap to copy,
/// and knows where it was written, so that whatever is wrong with it is a `DataError` with file and
/// line. `Read.h` turns it into typed values.
class Data {
 public:
  struct Entry;

  /// Nothing, from nowhere.
  Data() = default;

  /// The file name serves the error messages only.
  static Data Parse(std::string_view yaml, std::string_view fileName);

  /// New values that count as written where this one is.
  Data WithText(std::string text) const;
  Data WithItems(std::vector<Data> items) const;
  Data WithEntries(std::vector<Entry> entries) const;

  /// False for an absent key and for one with no value.
  explicit operator bool() const;
  bool IsText() const;
  bool IsList() const;
  bool IsMap() const;

  /// Each fails for a value of another kind. A float is always finite.
  const std::string& Text() const;
  float Float() const;
  int Int() const;
  bool Bool() const;

  /// Nothing counts as an empty list, and as an empty map.
  std::span<const Data> Items() const;
  std::span<const Entry> Entries() const;

  /// The value of a map's key, or nothing.
  Data operator[](std::string_view key) const;
  /// The same, failing when there is none.
  Data Require(std::string_view key) const;
  /// Fails at the first key of a map that is not one of these.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  /// "Jungle01.yaml:12"
  std::string Where() const;
  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  friend class DataBuilder;
  struct Node;

  explicit Data(std::shared_ptr<const Node> node) : node(std::move(node)) {}

  std::shared_ptr<const Node> node;
};

struct Data::Entry {
  Data Key;
  Data Value;
};

}  // namespace Engine
