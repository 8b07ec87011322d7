#pragma once

#include <cstddef>

namespace Engine {

/// What a drawn frame cost, before back faces are dropped.
struct FrameStatistics {
  int DrawCalls = 0;
  int Triangles = 0;

  void Count(std::size_t indices) {
    ++DrawCalls;
    Triangles += static_cast<int>(indices / 3);
  }
};

}  // namespace Engine
