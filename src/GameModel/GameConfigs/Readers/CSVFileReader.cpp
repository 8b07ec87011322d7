/*
 * Loads one CSV file from an assets folder, cuts its text into lines and cells, and returns them
 * as a grid. The private `Read` does this for both public methods. One turns the untrimmed grid
 * into records, the other trims each cell first and yields raw rows.
 */
#include "GameModel/GameConfigs/Readers/CSVFileReader.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "Engine/Core/Errors.h"
#include "Utils/Files/FileExtensions.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace GameModel::GameConfigs::Readers {

using namespace Utils::StringExtensions;

namespace {

std::vector<std::string> SplitAtCommas(std::string_view line) {
  const auto cells = StringUtils::Split(line, ',');
  // Copies each cell into a string of its own, so the grid does not depend on the text buffer,
  // which ends with `Read`.
  return {cells.begin(), cells.end()};
}

}  // namespace

CsvGrid CSVFileReader::Read(std::string_view fileName, std::string_view folderPath) const {
  const auto path =
      Utils::Files::FileExtensions::GetAssetPath(folderPath.empty() ? FolderPath : folderPath) /
      fmt::format("{}.csv", fileName);
  // Binary mode prevents newline translation, so line ends reach `SplitLines` as stored.
  const std::ifstream file(path, std::ios::binary);
  if (!file) Engine::ThrowMissing("file", path.string());
  std::ostringstream text;
  text << file.rdbuf();

  auto lines = CSVUtils::SplitLines(text.view());
  // The last line's end begins no further row.
  if (lines.back().empty()) lines.pop_back();
  if (lines.empty()) {
    throw Engine::DataError(
        fmt::format("{}.csv:1: CSV file is empty or missing headers.", fileName));
  }

  CsvGrid grid{std::string(fileName), SplitAtCommas(lines[0])};
  for (std::size_t i = 1; i < lines.size(); ++i) {
    grid.Rows.push_back({SplitAtCommas(lines[i]), static_cast<int>(i) + 1});
  }
  return grid;
}

std::vector<RawRow> CSVFileReader::ReadCsvTable(std::string_view fileName,
                                                std::string_view folderPath) const {
  CsvGrid grid = Read(fileName, folderPath);
  for (CsvGrid::Row& row : grid.Rows) {
    for (std::string& cell : row.Cells) cell = std::string(StringUtils::Trim(cell));
  }
  return grid.ToRawRows();
}

}  // namespace GameModel::GameConfigs::Readers
