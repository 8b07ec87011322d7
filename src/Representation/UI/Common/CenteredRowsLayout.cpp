/*
 * Lays children out in rows, each centred by itself. The number of children decides the row
 * length, the children are cut into rows of that length, and each row is then placed around the
 * offset.
 */
#include "Representation/UI/Common/CenteredRowsLayout.h"

#include <algorithm>

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Scene/Scene.h"

namespace Representation::UI::Common {

using namespace Engine;

void CenteredRowsLayout::Describe(MemberTable& members) {
  members.Field("rowCapacity", rowCapacity);
  members.Field("maxRows", maxRows);
  members.Field("offset", offset);
  members.Field("spacing", spacing);
  members.Field("reverse", reverse);
  members.Field("uniformDistribution", uniformDistribution);
}

void CenteredRowsLayout::Arrange(std::span<RectTransform*> children) {
  if (!children.empty()) Apply(children, AdjustedRowCapacity(static_cast<int>(children.size())));
}

void CenteredRowsLayout::Apply(std::span<RectTransform*> children, int capacity) const {
  const int count = static_cast<int>(children.size());
  // In reverse the short row comes first: 7 children at a capacity of 3 make rows of 1, 3 and 3.
  int length = reverse && count % capacity != 0 ? count % capacity : capacity;
  for (int first = 0, row = 0; first < count; first += length, length = capacity, ++row) {
    PlaceRow(children.subspan(first, std::min(length, count - first)), row);
  }
}

int CenteredRowsLayout::AdjustedRowCapacity(int count) const {
  const int fullRows = rowCapacity > 0 ? count / rowCapacity : 0;
  if (fullRows > maxRows || uniformDistribution) {
    // Rounds up: 7 children in 3 rows get a capacity of 3. With a child present the result is at
    // least 1, which the modulo in Apply needs.
    return maxRows > 0 ? (count - 1) / maxRows + 1 : count;
  }
  return rowCapacity > 0 ? rowCapacity : count;
}

void CenteredRowsLayout::PlaceRow(std::span<RectTransform*> row, int rowIndex) const {
  // Three children get columns -1, 0 and 1; two get -0.5 and 0.5.
  float column = -0.5F * static_cast<float>(row.size() - 1);
  for (RectTransform* child : row) {
    child->AnchoredPosition = offset + spacing * Vec2(column++, -rowIndex);
  }
}

}  // namespace Representation::UI::Common
