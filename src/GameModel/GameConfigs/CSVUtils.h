#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/OrderedMap.h"
#include "GameModel/GameConfigs/TableRow.h"

namespace GameModel::GameConfigs {

/// A table cut into cells, before they have any meaning.
struct CsvGrid {
  struct Row {
    std::vector<std::string> Cells;
    int Line = 0;
  };

  /// One record for each row. Columns find fields by name, whatever the case; a column without a
  /// field is ignored and a field without a cell keeps its default. A cell that is no number where
  /// one is due throws a `DataError`.
  template <class Record>
  std::vector<Record> ToRecords() const {
    std::vector<Record> records(Rows.size());
    for (std::size_t i = 0; i < Rows.size(); ++i) {
      records[i].Origin = Fill(records[i].Columns(), Rows[i]);
    }
    return records;
  }

  /// Here the case of a column's name counts.
  std::vector<RawRow> ToRawRows() const;

  std::string Table;
  std::vector<std::string> Header;
  std::vector<Row> Rows;

 private:
  RowOrigin Fill(std::span<const Column> columns, const Row& row) const;
};

/// Reads comma-separated text, also as a spreadsheet saves it: with quoted cells, a byte-order mark
/// and CRLF. Blank rows are skipped. The table's name serves the error messages.
namespace CSVUtils {

/// Without byte-order mark and line ends.
std::vector<std::string_view> SplitLines(std::string_view csvContent);

/// Throws a `DataError` for a text of fewer than two lines.
CsvGrid Parse(std::string_view csvContent, std::string_view table, std::string_view nameSeparators);

template <class Record>
std::vector<Record> ReadRecords(std::string_view csvContent, std::string_view table = "table") {
  return Parse(csvContent, table, ",").ToRecords<Record>();
}

/// Here a semicolon separates the names of columns too.
std::vector<RawRow> ReadTable(std::string_view csvContent, std::string_view table = "table");

/// The cells of each column, by its name.
using ColumnTable = Engine::OrderedMap<std::string, std::vector<std::string>>;

/// As many records as the first column has cells.
template <class Record>
std::vector<Record> TableToEntries(const ColumnTable& columns) {
  std::vector<Record> records(columns.empty() ? 0 : columns.begin()->second.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    CsvGrid entry{.Table = "table", .Rows = {{.Line = static_cast<int>(i) + 1}}};
    for (const auto& [name, cells] : columns) {
      if (i >= cells.size()) continue;
      entry.Header.push_back(name);
      entry.Rows[0].Cells.push_back(cells[i]);
    }
    records[i] = entry.ToRecords<Record>()[0];
  }
  return records;
}

}  // namespace CSVUtils

}  // namespace GameModel::GameConfigs
