#include "Utils/EngineUtils/Saves/SavedMembers.h"

#include <fmt/format.h>

#include "Utils/Conversion/ConversionUtils.h"

namespace Utils::EngineUtils::Saves {

void SavedMembers::KeyFromText(const std::string& text, int& key) {
  const auto number = Conversion::ConversionUtils::TryParseInt(text);
  if (!number) throw JsonError(fmt::format("the key '{}' is no whole number", text));
  key = *number;
}

void SavedMembers::RequirePresent(std::string_view name, const JsonValue* member) {
  if (!member || member->IsNull()) throw JsonError(fmt::format("'{}' is required", name));
}

}  // namespace Utils::EngineUtils::Saves
