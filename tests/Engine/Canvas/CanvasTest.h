#pragma once

#include <string>
#include <string_view>

#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Core/Application.h"
#include "Support/EngineTest.h"

/// A canvas that can be touched, on a screen where a unit is half a pixel.
class CanvasTest : public EngineTest {
 protected:
  /// The children are a YAML list.
  void ShowCanvas(std::string_view children) {
    Spawn(
        "name: Canvas\nCanvas: {}\nRectTransform: {}\nGraphicRaycaster: {}\nEventSystem: {}\n"
        "children:\n" +
        std::string(children));
    RunFrames();
  }

  /// From the centre of the canvas.
  static Engine::Rect CanvasRectOf(std::string_view path) {
    const auto placement = Engine::Placement::Of(Object(path));
    return placement.ToCanvas(placement.Area);
  }

  static void ExpectRect(std::string_view path, Engine::Vec2 min, Engine::Vec2 max) {
    SCOPED_TRACE(path);
    EXPECT_THAT(CanvasRectOf(path).Min, IsNear(min, 0.01F));
    EXPECT_THAT(CanvasRectOf(path).Max, IsNear(max, 0.01F));
  }
};
