/*
 * Reports faulty table rows by file, line and column, and prints a record's fields as text.
 */
#include "GameModel/GameConfigs/TableRow.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/Core/Errors.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace GameModel::GameConfigs {

void RowOrigin::Fail(std::string_view column, std::string_view reason) const {
  // Tables spell their columns in camel case.
  const std::string name = Utils::StringExtensions::StringUtils::PascalToCamelCase(column);
  throw Engine::DataError(fmt::format("{}.csv:{}: column '{}': {}", Table, Line, name, reason));
}

void RowOrigin::Require(std::string_view field) const {
  // Compared with the name as the record spells it; only `Fail` changes the spelling, for the
  // message.
  if (std::ranges::count(AbsentFields, field) > 0) Fail(field, "the cell is missing");
}

std::string ListColumns(std::span<const Column> columns) {
  std::vector<std::string> lines;
  for (const Column& column : columns) {
    // One generic lambda serves strings, ints and floats alike. It reads through the pointers, so
    // the record must outlive the call.
    const auto text = [](const auto* field) { return fmt::to_string(*field); };
    lines.push_back(fmt::format("{}: {}", column.Name, std::visit(text, column.Field)));
  }
  return fmt::to_string(fmt::join(lines, "\n"));
}

}  // namespace GameModel::GameConfigs
