#pragma once

#include <span>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/System.h"

namespace Engine {

/// Lines in the world for a developer's eyes. They are kept only while they are shown.
class DebugLines final : public System {
 public:
  struct Line {
    Vec3 From;
    Vec3 To;
    Color Tint;
    float EndTime;
  };

  static DebugLines& Get() { return GetSystem<DebugLines>(); }

  /// It lasts for this frame and so many seconds of game time.
  void Draw(Vec3 from, Vec3 to, Color color, float duration = 0);
  std::span<const Line> Lines() const { return lines; }

  bool Shown = false;

 private:
  void OnBeginFrame() override;

  std::vector<Line> lines;
};

}  // namespace Engine
