/*
 * Parses YAML into a tree of immutable, shared nodes and gives checked access to it. DataBuilder
 * receives the parser's events, keeps the collections that are still open on a stack, and adds
 * each finished value to the innermost one. Every node carries its file name and line, and the
 * accessors report a wrong kind, a bad number or an unknown key through Fail, which throws a
 * DataError naming that place.
 */
#include "Engine/Data/Data.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <variant>

#include "Engine/Core/Errors.h"

namespace Engine {

// The alternative that a value holds is its kind; monostate is a value that was written as null or
// is absent. Copies of a Data share one node, so nothing may change it after it is built.
struct Data::Node {
  using Value = std::variant<std::monostate, std::string, std::vector<Data>, std::vector<Entry>>;

  // Makes a new value with the file and line of another. A place without a node gives no file,
  // which Where shows as "(no file)".
  static Data Beside(const Data& place, Value value) {
    Node node{place.node ? place.node->file : nullptr, place.node ? place.node->line : 0,
              std::move(value)};
    return Data(std::make_shared<Node>(std::move(node)));
  }

  // Null both for a missing node and for a value of another kind, so callers need no separate test
  // for the first.
  template <class T>
  static const T* As(const Data& data) {
    return data.node ? std::get_if<T>(&data.node->value) : nullptr;
  }

  std::shared_ptr<const std::string> file;
  int line = 0;
  Value value;
};

/// Builds values straight from the parser's events, which is several times faster than going
/// through its own tree.
class DataBuilder final : public YAML::EventHandler {
 public:
  explicit DataBuilder(std::string_view fileName) : file(std::make_shared<std::string>(fileName)) {}

  Data Build(std::string_view yaml) {
    std::istringstream stream{std::string(yaml)};
    try {
      YAML::Parser parser(stream);
      parser.HandleNextDocument(*this);
      // The parser takes stray text, after a wrong indentation say, for one more document.
      if (parser.HandleNextDocument(*this)) open.front().items.back().Fail("unexpected text");
    } catch (const YAML::Exception& error) {
      // A syntax error comes out as a DataError too, with the line where the parser stopped.
      Make(error.mark, {}).Fail(error.msg);
    }
    return open.front().items.empty() ? Make({}, {}) : open.front().items.front();
  }

 private:
  struct Collection {
    YAML::Mark mark;
    YAML::anchor_t anchor = YAML::NullAnchor;
    std::vector<Data> items;  ///< For a map, keys and values in turn.
  };

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    Append(Make(mark, {}), anchor);
  }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    // Anchors are recorded when their value is complete. An alias inside the very list or map that
    // it names therefore finds nothing here.
    if (!anchored.contains(anchor)) Make(mark, {}).Fail("a value cannot contain itself");
    Append(anchored[anchor], YAML::NullAnchor);
  }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                const std::string& text) override {
    Append(Make(mark, text), anchor);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open.push_back({mark, anchor});
  }
  void OnSequenceEnd() override {
    // The collection must leave the stack before Append, which adds the finished list to the one
    // that encloses it.
    Collection list = Close();
    Append(Make(list.mark, std::move(list.items)), list.anchor);
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open.push_back({mark, anchor});
  }
  void OnMapEnd() override {
    const Collection map = Close();
    std::vector<Data::Entry> entries;
    // Keys stand at even places and their values right after: {a: 1, b: 2} arrives as a, 1, b, 2
    // and is read at i = 0 and i = 2.
    for (std::size_t i = 0; i + 1 < map.items.size(); i += 2) {
      // Fails for a key that is itself a list, a map or null, so every key of a parsed map is a
      // text.
      const std::string& key = map.items[i].Text();
      if (std::ranges::any_of(entries,
                              [&](const auto& entry) { return entry.Key.Text() == key; })) {
        map.items[i].Fail(fmt::format("'{}' is written twice", key));
      }
      entries.push_back({map.items[i], map.items[i + 1]});
    }
    Append(Make(map.mark, std::move(entries)), map.anchor);
  }

  Data Make(const YAML::Mark& mark, Data::Node::Value value) const {
    return Data(std::make_shared<Data::Node>(Data::Node{file, mark.line + 1, std::move(value)}));
  }
  void Append(const Data& value, YAML::anchor_t anchor) {
    // Aliases copy the handle from here, so they share the node, and with it the line of the
    // anchored value.
    if (anchor != YAML::NullAnchor) anchored[anchor] = value;
    open.back().items.push_back(value);
  }
  Collection Close() {
    Collection last = std::move(open.back());
    open.pop_back();
    return last;
  }

  std::shared_ptr<const std::string> file;
  // Parentheses in effect: it starts with one collection, not with a value 1. That bottom one
  // stands for no YAML list and is never closed, so Append always has a back().
  std::vector<Collection> open{1};
  std::map<YAML::anchor_t, Data> anchored;
};

namespace {

template <class Number>
Number ParseNumber(const Data& data, std::string_view expected) {
  const std::string& text = data.Text();
  const char* const end = text.data() + text.size();
  Number number{};
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The number must fill the whole text: "12px" stops before the end, and so does "1.5" read as an
  // int. from_chars also accepts "inf" and "nan" for a float, which isfinite turns away.
  // Out-of-range numbers come back as an error.
  if (error != std::errc{} || stop != end || !std::isfinite(number)) {
    data.Fail(fmt::format("expected {}, found '{}'", expected, text));
  }
  return number;
}

}  // namespace

Data Data::Parse(std::string_view yaml, std::string_view fileName) {
  return DataBuilder(fileName).Build(yaml);
}

Data Data::WithText(std::string text) const { return Node::Beside(*this, std::move(text)); }
Data Data::WithItems(std::vector<Data> items) const {
  return Node::Beside(*this, std::move(items));
}
Data Data::WithEntries(std::vector<Entry> entries) const {
  return Node::Beside(*this, std::move(entries));
}

// False for a default Data, which has no node, as well as for a node that holds nothing.
Data::operator bool() const { return node && !Node::As<std::monostate>(*this); }
bool Data::IsText() const { return Node::As<std::string>(*this) != nullptr; }
bool Data::IsList() const { return Node::As<std::vector<Data>>(*this) != nullptr; }
bool Data::IsMap() const { return Node::As<std::vector<Entry>>(*this) != nullptr; }

// The reference points into the shared node, so a Data that holds the node must outlive its use.
const std::string& Data::Text() const {
  if (!IsText()) Fail("expected a single value");
  return *Node::As<std::string>(*this);
}

float Data::Float() const { return ParseNumber<float>(*this, "a number"); }
int Data::Int() const { return ParseNumber<int>(*this, "a whole number"); }

bool Data::Bool() const {
  if (Text() != "true" && Text() != "false") {
    Fail(fmt::format("expected true or false, found '{}'", Text()));
  }
  return Text() == "true";
}

std::span<const Data> Data::Items() const {
  // Tested before the kind, so that an optional list may be left out or left blank without
  // failing. The span points into the node, as Text does.
  if (!*this) return {};
  if (!IsList()) Fail("expected a list");
  return *Node::As<std::vector<Data>>(*this);
}

std::span<const Data::Entry> Data::Entries() const {
  if (!*this) return {};
  if (!IsMap()) Fail("expected keys with values");
  return *Node::As<std::vector<Entry>>(*this);
}

Data Data::operator[](std::string_view key) const {
  // A linear search in file order. On a value that is neither a map nor nothing, Entries fails
  // first.
  for (const Entry& entry : Entries()) {
    if (entry.Key.Text() == key) return entry.Value;
  }
  // Shares this value's place, so that a complaint about the absent one still names the file.
  return Node::Beside(*this, {});
}

Data Data::Require(std::string_view key) const {
  Data value = (*this)[key];
  // A key that is written without a value counts as missing too. The error carries the line of
  // this map, since the key has none of its own.
  if (!value) Fail(fmt::format("'{}' is missing", key));
  return value;
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const Entry& entry : Entries()) {
    if (std::ranges::find(keys, entry.Key.Text()) != keys.end()) continue;
    // Fails on the key rather than the map, so that the message points at the line of the misspelt
    // word.
    entry.Key.Fail(
        fmt::format("unknown key '{}' (known: {})", entry.Key.Text(), fmt::join(keys, ", ")));
  }
}

std::string Data::Where() const {
  return node && node->file ? fmt::format("{}:{}", *node->file, node->line) : "(no file)";
}

void Data::Fail(std::string_view reason) const {
  throw DataError(fmt::format("{}: {}", Where(), reason));
}

}  // namespace Engine
