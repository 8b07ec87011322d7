#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Data/Data.h"
#include "Engine/Scene/Loading/Blueprint.h"

namespace Engine {

/// What each character of a plan stands for.
using Legend = OrderedMap<char, Data>;

/// A floor plan drawn in characters, seen from above. The bottom left cell is centred on the
/// origin.
class Plan {
 public:
  /// The cell size is in metres. No text makes an empty plan.
  Plan(Data text, float cellSize);

  Vec3 Center() const;
  /// Its width and depth, and a height of 1, so that it serves as a scale.
  Vec3 Size() const;

  /// Where each character is that appears just once.
  OrderedMap<char, Vec3> Marks() const;

  /// The objects that it stands for. A character that the legend lacks fails.
  std::vector<Blueprint> Place(const Legend& legend) const;

 private:
  struct Area {
    int x = 0;
    int z = 0;
    int width = 1;
    int depth = 1;
  };

  void CheckSymbols(const Legend& legend) const;
  std::vector<Area> AreasOf(char symbol, bool merged) const;
  Vec3 CenterOf(Area area) const;
  void PlaceEntry(char symbol, const Data& entry, std::vector<Blueprint>& placed) const;

  Data text;
  float cellSize;
  std::vector<std::string> rows;  ///< From the bottom up, all of one width.
  int width = 0;
};

}  // namespace Engine
