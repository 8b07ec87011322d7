#pragma once

#include <span>

#include "Engine/Canvas/LayoutGroup.h"
#include "Engine/Core/Math.h"

namespace Representation::UI::Common {

/// Places its children in rows that are centred on the offset and go downwards.
class CenteredRowsLayout final : public Engine::LayoutGroup {
 public:
  void Describe(Engine::MemberTable& members) override;

 private:
  void Arrange(std::span<Engine::RectTransform*> children) override;
  void Apply(std::span<Engine::RectTransform*> children, int capacity) const;
  int AdjustedRowCapacity(int count) const;
  void PlaceRow(std::span<Engine::RectTransform*> row, int rowIndex) const;

  /// 0 puts everything in one row.
  int rowCapacity = 4;
  /// Once there would be more full rows than this, the rows are made longer instead.
  int maxRows = 2;
  Engine::Vec2 offset{0};
  /// From one child's pivot to the next.
  Engine::Vec2 spacing{300, 200};
  /// The incomplete row comes first instead of last.
  bool reverse = false;
  /// Always spreads the children over `maxRows` rows.
  bool uniformDistribution = false;
};

}  // namespace Representation::UI::Common
