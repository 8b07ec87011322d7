/*
 * Loads a table's text as a resource and hands it to `CSVUtils`, with the address as the table's
 * name.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Data/Resources.h"
#include "GameModel/GameConfigs/CSVUtils.h"
#include "GameModel/GameConfigs/Readers/CultureScope.h"

namespace GameModel::GameConfigs::Readers {

/// Reads the tables under "tables" by their bare names. A missing one throws.
class CSVResourceReader {
 public:
  template <class Record>
  std::vector<Record> ReadCsvRecords(std::string_view address) const {
    // A named variable keeps the culture in force until the return expression is done; an unnamed
    // temporary would end before any number was parsed.
    const auto culture = CultureScope::Invariant();
    return CSVUtils::ReadRecords<Record>(TextOf(address), address);
  }

  std::vector<RawRow> ReadCsvTable(std::string_view address) const {
    const auto culture = CultureScope::Invariant();
    return CSVUtils::ReadTable(TextOf(address), address);
  }

 private:
  static std::string TextOf(std::string_view address) {
    return Engine::Resources::LoadText("tables", address);
  }
};

}  // namespace GameModel::GameConfigs::Readers
