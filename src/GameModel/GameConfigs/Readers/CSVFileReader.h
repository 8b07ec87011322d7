#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "GameModel/GameConfigs/CSVUtils.h"

namespace GameModel::GameConfigs::Readers {

/// Reads plain tables from a folder of the assets: every comma separates and every line is a row.
/// File names go without ".csv"; no folder means `FolderPath`.
class CSVFileReader {
 public:
  template <class Record>
  std::vector<Record> ReadCsvRecords(std::string_view fileName,
                                     std::string_view folderPath = {}) const {
    return Read(fileName, folderPath).ToRecords<Record>();
  }

  /// Here the cells are trimmed.
  std::vector<RawRow> ReadCsvTable(std::string_view fileName,
                                   std::string_view folderPath = {}) const;

  std::string FolderPath = "Configs/Resources/CSV";

 private:
  CsvGrid Read(std::string_view fileName, std::string_view folderPath) const;
};

}  // namespace GameModel::GameConfigs::Readers
