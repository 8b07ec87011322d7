#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Engine/Core/OrderedMap.h"

namespace GameModel::GameConfigs {

/// Where a row was written, so that whatever is wrong with it can be found.
struct RowOrigin {
  /// Throws a `DataError`: "Shops.csv:7: column 'itemPriority': " and the reason.
  [[noreturn]] void Fail(std::string_view column, std::string_view reason) const;
  /// Fails when the row ended before this field's column, or the table has no such column.
  void Require(std::string_view field) const;

  std::string Table;
  int Line = 0;
  std::vector<std::string_view> AbsentFields;
};

/// One field of a record, by the name of the column that fills it.
struct Column {
  std::string_view Name;
  std::variant<std::string*, int*, float*> Field;
};

/// "Name: value", a line for each column.
std::string ListColumns(std::span<const Column> columns);

/// The cells of a row by column name; nothing for those beyond the row's end.
using RawCells = Engine::OrderedMap<std::string, std::optional<std::string>>;

struct RawRow {
  RawCells Cells;
  RowOrigin Origin;
};

}  // namespace GameModel::GameConfigs

/// Declares the record of a table's rows from its columns, each a (type, name) pair. It has a field
/// for each, `Columns()` for the readers, `ToString()`, and the `Origin` of the row.
#define TABLE_ROW(Record, ...)                                               \
  struct Record {                                                            \
    TABLE_ROW_EACH(TABLE_ROW_FIELD, __VA_ARGS__)                             \
    ::GameModel::GameConfigs::RowOrigin Origin;                              \
                                                                             \
    std::vector<::GameModel::GameConfigs::Column> Columns() {                \
      return {TABLE_ROW_EACH(TABLE_ROW_COLUMN, __VA_ARGS__)};                \
    }                                                                        \
    std::string ToString() const {                                           \
      return ::GameModel::GameConfigs::ListColumns(Record(*this).Columns()); \
    }                                                                        \
  }

#define TABLE_ROW_FIELD(Type, Name) Type Name{};
#define TABLE_ROW_COLUMN(Type, Name) {#Name, &Name},

// Applies a macro to each of up to six pairs.
#define TABLE_ROW_EACH(Use, pair, ...) Use pair __VA_OPT__(TABLE_ROW_EACH_2(Use, __VA_ARGS__))
#define TABLE_ROW_EACH_2(Use, pair, ...) Use pair __VA_OPT__(TABLE_ROW_EACH_3(Use, __VA_ARGS__))
#define TABLE_ROW_EACH_3(Use, pair, ...) Use pair __VA_OPT__(TABLE_ROW_EACH_4(Use, __VA_ARGS__))
#define TABLE_ROW_EACH_4(Use, pair, ...) Use pair __VA_OPT__(TABLE_ROW_EACH_5(Use, __VA_ARGS__))
#define TABLE_ROW_EACH_5(Use, pair, ...) Use pair __VA_OPT__(Use __VA_ARGS__)
