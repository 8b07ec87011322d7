/*
 * Keeps named values and replaces their mentions throughout a tree of data. Names are declared
 * with defaults first and may then be assigned; Fill walks lists and maps recursively and leaves
 * the texts to FillText, and an undeclared name fails at the place that mentions it.
 */
#include "Engine/Data/Params.h"

#include <fmt/format.h>

#include <vector>

namespace Engine {

void Params::Declare(const Data& defaults) {
  for (const auto& [name, value] : defaults.Entries()) Declare(name.Text(), value);
}

void Params::Declare(std::string_view name, Data value) { values.Set(name, std::move(value)); }

void Params::Assign(const Data& given) {
  for (const auto& [name, value] : given.Entries()) {
    // Called only for its failure on an undeclared name.
    ValueOf(name.Text(), name);
    values.Set(name.Text(), value);
  }
}

Data Params::Fill(const Data& data) const {
  // With no params at all, data passes through as it is, and a "$" in it stays plain text.
  if (values.empty() || !data) return data;
  if (data.IsText()) return FillText(data);
  if (data.IsList()) {
    std::vector<Data> items;
    for (const Data& item : data.Items()) items.push_back(Fill(item));
    return data.WithItems(std::move(items));
  }
  std::vector<Data::Entry> entries;
  // Keys are taken over unfilled; only values may mention params.
  for (const auto& [key, value] : data.Entries()) entries.push_back({key, Fill(value)});
  return data.WithEntries(std::move(entries));
}

Data Params::FillText(const Data& data) const {
  std::string_view rest = data.Text();
  if (rest.find('$') == std::string_view::npos) return data;
  // A text that is one whole "$name" becomes the value itself, which may be a list or a map and
  // keeps its own place.
  if (rest.size() > 1 && rest[0] == '$' && rest[1] != '{') return ValueOf(rest.substr(1), data);

  std::string filled;
  for (auto start = rest.find("${"); start != std::string_view::npos; start = rest.find("${")) {
    const auto end = rest.find('}', start);
    if (end == std::string_view::npos) data.Fail("'${' is never closed");
    filled += rest.substr(0, start);
    // Inside a longer text the value must be a text. With n = 3, "lamp_${n}.png" adds "lamp_",
    // then "3", and leaves ".png" for the end. Inserted text is not searched for further mentions.
    filled += ValueOf(rest.substr(start + 2, end - start - 2), data).Text();
    rest.remove_prefix(end + 1);
  }
  return data.WithText(filled.append(rest));
}

const Data& Params::ValueOf(std::string_view name, const Data& mention) const {
  const Data* value = values.Find(name);
  if (!value) mention.Fail(fmt::format("unknown param '{}'", name));
  return *value;
}

}  // namespace Engine
