/*
 * Copies and prints the attributes that hold text, and builds sets by adding one value at a time.
 */
#include "GameModel/Attributes/TextAttributes.h"

#include <fmt/format.h>

namespace GameModel::Attributes {

std::shared_ptr<StringAttribute> StringAttribute::Clone() const {
  return std::make_shared<StringAttribute>(*this);
}

SetAttribute::SetAttribute(std::string id, std::span<const std::string> values)
    : id(std::move(id)) {
  // A repeated value keeps its first place: "A", "B", "A" ends as "A", "B".
  for (const std::string& value : values) Values.Add(value);
}

std::shared_ptr<SetAttribute> SetAttribute::Clone() const {
  auto clone = std::make_shared<SetAttribute>();
  clone->id = id;
  for (const std::string& value : Values) clone->Values.Add(value);
  return clone;
}

std::string SetAttribute::ToString() const {
  return fmt::format("{}\n\t{}", id, fmt::join(Values, "\n"));
}

}  // namespace GameModel::Attributes
