#pragma once

#include <span>
#include <vector>

#include "Engine/Canvas/Rect.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Places those of its children that are active and have a `RectTransform`, late in every frame.
class LayoutGroup : public Component {
 public:
  /// Runs the layout pass now.
  void Rebuild();

  /// After the game has had its say on what is shown.
  int ExecutionOrder() const override { return 1000; }

 protected:
  /// The children come in their order, in a list that may be rearranged.
  virtual void Arrange(std::span<RectTransform*> children) = 0;

  void OnLateFrame() override { Rebuild(); }

 private:
  std::vector<RectTransform*> arranged;
};

enum class StackDirection { Right, Left, Down, Up };

/// Lines its children up in a row or a column, each at its own size.
class StackLayout final : public LayoutGroup {
 public:
  void Describe(MemberTable& members) override;

 protected:
  void Arrange(std::span<RectTransform*> children) override;

 private:
  StackDirection direction = StackDirection::Right;
  float spacing = 0;
  Margin padding;
  /// Where the line lies in the rectangle.
  Anchor align;
  /// Its own rectangle takes the length of the line.
  bool fit = false;
};

}  // namespace Engine
