/*
 * Supports the reading side of the record description: it parses map keys, checks required
 * members, and notes damages under dotted paths.
 */
#include "Utils/EngineUtils/Saves/SavedMembers.h"

#include <fmt/format.h>

#include "Utils/Conversion/ConversionUtils.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace Utils::EngineUtils::Saves {

namespace StringUtils = StringExtensions::StringUtils;

void SavedMembers::KeyFromText(const std::string& text, int& key) {
  const auto number = Conversion::ConversionUtils::TryParseInt(text);
  if (!number) throw JsonError(fmt::format("the key '{}' is no whole number", text));
  key = *number;
}

void SavedMembers::RequirePresent(std::string_view name, const JsonValue* member) {
  // The exception's type matters: Attempt rethrows it through required members, so the nearest
  // member that is not required is lost whole.
  if (!Present(member)) throw MissingMember(fmt::format("'{}' is required", name));
}

const JsonValue* SavedMembers::OtherSpelling(std::string_view name) const {
  for (const auto& [key, member] : stored->AsObject()) {
    if (key != name && Present(&member) && StringUtils::EqualsIgnoreCase(key, name)) return &member;
  }
  return nullptr;
}

void SavedMembers::Reject(std::string_view name, std::string_view reason) const {
  // While writing, reading is null and nothing is noted.
  if (reading) reading->damages->push_back(fmt::format("{}: {}", reading->Into(name).path, reason));
}

SavedMembers::Place SavedMembers::Place::Into(std::string_view name) const {
  // Inside "Session", "Hearts" becomes "Session.Hearts"; at the top, where the path is empty, it
  // stays "Hearts".
  return {damages, path.empty() ? std::string(name) : fmt::format("{}.{}", path, name)};
}

}  // namespace Utils::EngineUtils::Saves
