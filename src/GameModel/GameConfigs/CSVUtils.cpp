/*
 * Turns CSV text into a grid of cells, then into typed records or raw rows. `Parse` cuts the text
 * into lines, takes the first as the header and keeps each later row with its line number. `Fill`
 * matches the header to a record's columns and writes through their field pointers, and the row's
 * origin travels along so that errors can point to the place.
 */
#include "GameModel/GameConfigs/CSVUtils.h"

#include <fmt/format.h>

#include <optional>
#include <variant>

#include "Engine/Core/Errors.h"
#include "Utils/Conversion/ConversionUtils.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace GameModel::GameConfigs {

using namespace Utils::Conversion;
using namespace Utils::StringExtensions;

namespace {

/// Converts one cell into whichever kind of field it is given.
struct CellReader {
  void operator()(std::string* field) const { *field = Cell; }
  void operator()(int* field) const {
    *field = Checked(ConversionUtils::TryParseInt(Cell), "whole number");
  }
  void operator()(float* field) const {
    *field = Checked(ConversionUtils::TryParseFloat(Cell), "number");
  }

  template <class Number>
  Number Checked(std::optional<Number> number, std::string_view kind) const {
    // Relies on `Fail` not returning, because the next line reads the optional without another
    // test.
    if (!number) Origin.Fail(ColumnName, fmt::format("'{}' is no {}", Cell, kind));
    return *number;
  }

  const std::string& Cell;
  std::string_view ColumnName;
  const RowOrigin& Origin;
};

// Cuts at each separator and gives quotes no special meaning. "Id, Name;Speed" yields three names
// with ",;" but two with ",": "Id" and "Name;Speed".
std::vector<std::string> SplitHeader(std::string_view line, std::string_view separators) {
  std::vector<std::string> names;
  for (;;) {
    const std::size_t end = line.find_first_of(separators);
    names.emplace_back(StringUtils::Trim(line.substr(0, end)));
    if (end == std::string_view::npos) return names;
    line.remove_prefix(end + 1);
  }
}

}  // namespace

RowOrigin CsvGrid::Fill(std::span<const Column> columns, const Row& row) const {
  RowOrigin origin{Table, row.Line};
  for (const Column& column : columns) {
    bool given = false;
    // Stops at the shorter of the two, so surplus cells are ignored. The loop does not end at a
    // match: if two headers fit the column, the later cell wins.
    for (std::size_t i = 0; i < Header.size() && i < row.Cells.size(); ++i) {
      if (!StringUtils::EqualsIgnoreCase(Header[i], column.Name)) continue;
      std::visit(CellReader{row.Cells[i], column.Name, origin}, column.Field);
      given = true;
    }
    if (!given) origin.AbsentFields.push_back(column.Name);
  }
  return origin;
}

std::vector<RawRow> CsvGrid::ToRawRows() const {
  std::vector<RawRow> rawRows;
  for (const Row& row : Rows) {
    RawRow& raw = rawRows.emplace_back(RawRow{.Origin = {Table, row.Line}});
    for (std::size_t i = 0; i < Header.size(); ++i) {
      // A row shorter than the header gets an empty optional here, which keeps a cell that is not
      // there apart from one that is blank.
      raw.Cells.Set(Header[i], i < row.Cells.size() ? std::optional(row.Cells[i]) : std::nullopt);
    }
  }
  return rawRows;
}

std::vector<std::string_view> CSVUtils::SplitLines(std::string_view csvContent) {
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  if (csvContent.starts_with(ByteOrderMark)) csvContent.remove_prefix(ByteOrderMark.size());
  auto lines = StringUtils::Split(csvContent, '\n');
  for (std::string_view& line : lines) {
    if (line.ends_with('\r')) line.remove_suffix(1);
  }
  return lines;
}

CsvGrid CSVUtils::Parse(std::string_view csvContent, std::string_view table,
                        std::string_view nameSeparators) {
  const auto lines = SplitLines(csvContent);
  if (lines.size() < 2) {
    throw Engine::DataError(fmt::format("{}.csv:1: CSV file is empty or missing data.", table));
  }
  CsvGrid grid{std::string(table), SplitHeader(lines[0], nameSeparators)};
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (StringUtils::Trim(lines[i]).empty()) continue;
    grid.Rows.push_back({StringUtils::ParseCsvLine(lines[i]), static_cast<int>(i) + 1});
  }
  return grid;
}

std::vector<RawRow> CSVUtils::ReadTable(std::string_view csvContent, std::string_view table) {
  return Parse(csvContent, table, ",;").ToRawRows();
}

}  // namespace GameModel::GameConfigs
