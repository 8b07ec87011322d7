#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Platform/Option.h"

union SDL_Event;

namespace Engine {

class Surface;

/// Options by category, drawn over the game. F1 opens and closes it.
class DebugPanel {
 public:
  DebugPanel(const Surface& surface, std::vector<Option> options);
  DebugPanel(const DebugPanel&) = delete;
  DebugPanel& operator=(const DebugPanel&) = delete;
  ~DebugPanel();

  /// True for a press that is meant for the panel. A release always goes on to the game, where the
  /// finger or key may still be down.
  bool Takes(const SDL_Event& event);

  /// Lays the panel out and applies what was entered. Call it between frames, since an option may
  /// change anything.
  void Update();

 private:
  void Toggle();
  void Draw() const;

  std::vector<Option> options;
  Subscription drawing;
  bool open = false;
};

}  // namespace Engine
