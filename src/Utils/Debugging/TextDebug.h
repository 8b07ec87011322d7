#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

/// Collects short-lived texts at places in the world, for a debug view to draw.
class TextDebug final : public Engine::Component {
 public:
  struct DebugString {
    Engine::Vec3 pos{0};
    std::string text;
    std::optional<Engine::Color> color;
    float eraseTime = 0;  ///< In game time.
  };

  /// The one that woke last, or null. Ask before going to the trouble of formatting a text.
  static TextDebug* Instance();

  /// Queues a text for so many seconds, at least for one frame. Without a running instance to
  /// expire it, it does nothing.
  static void DrawText(Engine::Vec3 pos, std::string_view text,
                       std::optional<Engine::Color> color = {}, float duration = 0);

  const std::vector<DebugString>& Strings() const { return strings; }

  /// Old texts go before the game adds this frame's.
  int ExecutionOrder() const override { return -500; }

 private:
  void OnWake() override;
  void OnFrame() override;

  std::vector<DebugString> strings;
};
