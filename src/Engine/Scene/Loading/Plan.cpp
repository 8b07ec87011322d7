/*
 * Turns a drawing made of characters into positions and blueprints. The constructor cuts the text
 * into rows, flips them so that index 0 is the bottom line, and pads them to a rectangle that the
 * later scans index as [z][x]. `Place` checks the drawing against the legend, then stamps a copy
 * of each entry's blueprint on the areas found for its character. Names are numbered last, over
 * the whole result.
 */
#include "Engine/Scene/Loading/Plan.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "Engine/Data/Read.h"

namespace Engine {

namespace {

// Also the padding of short rows, and what `AreasOf` writes over cells it has used.
constexpr char EmptyCell = ' ';

// "merge" speaks to the plan, so it is taken out before the entry is read as a blueprint.
Data WithoutKey(const Data& entry, std::string_view key) {
  if (!entry.IsMap()) return entry;
  std::vector<Data::Entry> kept;
  std::ranges::copy_if(entry.Entries(), std::back_inserter(kept),
                       [&](const Data::Entry& one) { return one.Key.Text() != key; });
  return entry.WithEntries(std::move(kept));
}

// Totals are counted before any name changes: Crate, Door, Crate becomes Crate 1, Door, Crate 2.
void NumberNamesakes(std::vector<Blueprint>& objects) {
  OrderedMap<std::string, int> totals;
  OrderedMap<std::string, int> numbered;
  for (const Blueprint& object : objects) ++totals[object.Name];
  for (Blueprint& object : objects) {
    if (totals[object.Name] > 1) object.Name += fmt::format(" {}", ++numbered[object.Name]);
  }
}

}  // namespace

Plan::Plan(Data text, float cellSize) : text(std::move(text)), cellSize(cellSize) {
  // The parameter `text` has been moved from by now, hence `this->text`.
  std::istringstream lines(ReadOr<std::string>(this->text, ""));
  for (std::string line; std::getline(lines, line);) {
    width = std::max(width, static_cast<int>(line.size()));
    rows.push_back(line);
  }
  std::ranges::reverse(rows);
  // `AreasOf` reads each row up to `width`, so a short row would be overrun without this.
  for (std::string& row : rows) row.resize(width, EmptyCell);
}

Vec3 Plan::Center() const { return CenterOf({0, 0, width, static_cast<int>(rows.size())}); }

// The up axis is added after the scaling, so the height does not depend on the cell size: 4 by 3
// cells of 2 give (8, 1, 6).
Vec3 Plan::Size() const { return Vec3(width, 0, rows.size()) * cellSize + Axis::Up; }

// A whole index is the middle of a cell, so an area shifts by half of its extra cells: x 2, width
// 3 and cell size 2 give (2 + 1) * 2 = 6.
Vec3 Plan::CenterOf(Area area) const {
  return (Vec3(area.x, 0, area.z) + Vec3(area.width - 1, 0, area.depth - 1) / 2.F) * cellSize;
}

OrderedMap<char, Vec3> Plan::Marks() const {
  OrderedMap<char, int> counts;
  for (const std::string& row : rows) {
    for (const char symbol : row) ++counts[symbol];
  }
  OrderedMap<char, Vec3> marks;
  for (const auto& [symbol, count] : counts) {
    // A count of 1 guarantees that there is a first area.
    if (count == 1) marks.Set(symbol, CenterOf(AreasOf(symbol, false).front()));
  }
  return marks;
}

std::vector<Blueprint> Plan::Place(const Legend& legend) const {
  CheckSymbols(legend);
  std::vector<Blueprint> placed;
  for (const auto& [symbol, meaning] : legend) {
    // A list puts each of its items on the same cells. A single entry is viewed as a list of one.
    const bool several = meaning.IsList() || !meaning;
    for (const Data& entry : several ? meaning.Items() : std::span(&meaning, 1)) {
      PlaceEntry(symbol, entry, placed);
    }
  }
  NumberNamesakes(placed);
  return placed;
}

void Plan::CheckSymbols(const Legend& legend) const {
  for (std::size_t z = 0; z < rows.size(); ++z) {
    for (const char symbol : rows[z]) {
      if (symbol == EmptyCell || legend.Contains(symbol)) continue;
      // Rows are stored from the bottom but reported as written, from the top: of 5 rows, z 0 is
      // row 5.
      text.Fail(
          fmt::format("'{}' in row {} of the plan is not in the legend", symbol, rows.size() - z));
    }
  }
}

void Plan::PlaceEntry(char symbol, const Data& entry, std::vector<Blueprint>& placed) const {
  const auto areas = AreasOf(symbol, entry.IsMap() && ReadOr(entry["merge"], false));
  // An entry whose character is not drawn is never read as a blueprint.
  if (areas.empty()) return;
  const Blueprint pattern = Blueprint::FromData(WithoutKey(entry, "merge"));
  for (const Area area : areas) {
    Blueprint& object = placed.emplace_back(pattern);
    // The entry's own position and scale stay in effect, as an offset from the area's centre and a
    // factor on its size in cells.
    object.Position += CenterOf(area);
    object.Scale *= Vec3(area.width, 1, area.depth);
  }
}

// When merging, an area grows to the right as far as it can, then upwards by full rows. An L with
// "##" at the bottom and "#" above it gives a 2 by 1 area and a single cell.
std::vector<Plan::Area> Plan::AreasOf(char symbol, bool merged) const {
  std::vector<std::string> left = rows;
  // Near the right edge `compare` gets fewer characters than `count`, which counts as different
  // and stops the growth.
  const auto stillThere = [&](int x, int z, int count) {
    return z < std::ssize(left) && left[z].compare(x, count, std::string(count, symbol)) == 0;
  };
  std::vector<Area> areas;
  for (int z = 0; z < std::ssize(left); ++z) {
    for (int x = 0; x < width; ++x) {
      if (left[z][x] != symbol) continue;
      Area& area = areas.emplace_back(Area{x, z});
      while (merged && stillThere(x, z, area.width + 1)) ++area.width;
      while (merged && stillThere(x, z + area.depth, area.width)) ++area.depth;
      // Used cells are blanked in the copy, so that the scan does not start a second area on them.
      for (int row = z; row < z + area.depth; ++row) {
        left[row].replace(x, area.width, area.width, EmptyCell);
      }
    }
  }
  return areas;
}

}  // namespace Engine
