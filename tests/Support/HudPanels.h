#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Canvas/Rect.h"

namespace Engine {
class Graphic;
}

/// A part of the HUD where it lies on the screen, in viewport units.
struct HudPanel {
  std::string name;
  Engine::Rect area;
};

/// The part of the screen that a graphic covers, when it can be seen at all.
std::optional<HudPanel> Covered(const Engine::Graphic& graphic);

/// What of the HUD can be seen below these of its parts.
std::vector<HudPanel> HudPanels(std::initializer_list<std::string_view> parts);
