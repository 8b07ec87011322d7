#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Representation/UI/Services.h"

// What the panels of the HUD are made of and look at, declared so that their headers stay light.

namespace Engine {
class Animator;
class Button;
class Camera;
class CanvasGroup;
class Image;
class RectTransform;
class Slider;
class TextLabel;
}  // namespace Engine
namespace GameModel::Game {
class GameData;
}
namespace Runtime::Behaviours {
class Loadout;
}

namespace Representation::UI::HUD {

/// Gives the items one slot each, in order, and hides the slots that are left over. Items beyond
/// the last slot are not shown.
template <class Slot>
void FillSlots(const std::vector<Engine::Ref<Slot>>& slots, auto&& items, auto fill) {
  auto slot = slots.begin();
  for (const auto& item : items) {
    if (slot == slots.end()) return;
    fill(**slot, item);
    (*slot++)->Object().SetActive(true);
  }
  for (; slot != slots.end(); ++slot) (*slot)->Object().SetActive(false);
}

/// The actor of that id while it has a sheet to show; empty during the boot and between levels.
Engine::Ref<GameModel::Actors::Actor> FindActor(const Runtime::Level& level, std::string_view id);

/// Empty when there is no actor, or it carries no weapons.
Engine::Ref<Runtime::Behaviours::Loadout> LoadoutOf(
    const Engine::Ref<GameModel::Actors::Actor>& actor);

/// Where a point of the world is seen, from the centre of the canvas.
Engine::Vec2 ProjectToCanvas(const Engine::Camera& camera, const Engine::RectTransform& canvas,
                             Engine::Vec3 point);

}  // namespace Representation::UI::HUD
