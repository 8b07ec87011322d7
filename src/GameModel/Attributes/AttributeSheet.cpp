/*
 * Copies a sheet in depth and prints it, by running one template over each of its three maps.
 */
#include "GameModel/Attributes/AttributeSheet.h"

#include <fmt/format.h>

#include <string_view>

namespace GameModel::Attributes {

namespace {

// The map comes in by value, so the loop swaps pointers in a copy and the caller's map keeps its
// own. Without the swap both sheets would share attributes, and damage to one would show in the
// other.
template <class Attribute>
AttributeMap<Attribute> CloneAttributes(AttributeMap<Attribute> attributes) {
  for (auto& [id, attribute] : attributes) attribute = attribute->Clone();
  return attributes;
}

template <class Attribute>
std::string ListAttributes(std::string_view title, const AttributeMap<Attribute>& attributes) {
  std::string text = fmt::format("-------{}-------\n", title);
  for (const auto& [id, attribute] : attributes) {
    text += fmt::format("{}:\n\t{}\n", id, attribute->ToString());
  }
  return text;
}

}  // namespace

Sheet AttributeSheet::Clone() const {
  auto clone = std::make_shared<AttributeSheet>(id);
  clone->Floats = CloneAttributes(Floats);
  clone->Strings = CloneAttributes(Strings);
  clone->Sets = CloneAttributes(Sets);
  return clone;
}

std::string AttributeSheet::ToString() const {
  return ListAttributes("Floats", Floats) + ListAttributes("Strings", Strings) +
         ListAttributes("Sets", Sets);
}

}  // namespace GameModel::Attributes
