#include "Utils/EngineUtils/Saves/SavedMembers.h"

#include <fmt/format.h>

#include "Utils/Conversion/ConversionUtils.h"

namespace Utils::EngineUtils::Saves {

void SavedMembers::KeyFromText(const std::string& text, int& key) {
  const auto number = Conversion::ConversionUtils::TryParseInt(text);
  if (!number) throw JsonError(fmt::format("the key '{}' is no whole number", text));
  key = *number;
}

void SavedMembers::RequirePresent(std::string_view name, const JsonValue* member) const {
  if (!member || member->IsNull()) {
    throw MissingMember(fmt::format("'{}' is required", reading->Into(name).path));
  }
}

void SavedMembers::Reject(std::string_view name, std::string_view reason) const {
  if (reading) reading->damages->push_back(fmt::format("{}: {}", reading->Into(name).path, reason));
}

SavedMembers::Place SavedMembers::Place::Into(std::string_view name) const {
  return {damages, path.empty() ? std::string(name) : fmt::format("{}.{}", path, name)};
}

}  // namespace Utils::EngineUtils::Saves
