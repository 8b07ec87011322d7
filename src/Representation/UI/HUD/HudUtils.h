#pragma once

#include <string_view>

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

/// Writes a number into the "{0}" of a label's format, allocating nothing.
void ShowNumber(Engine::TextLabel& label, int number, std::string_view format = "{0}");

/// The actor of that id while it has a sheet to show; empty during the boot and between levels.
Engine::Ref<GameModel::Actors::Actor> FindActor(const Runtime::Level& level, std::string_view id);

/// Empty when there is no actor, or it carries no weapons.
Engine::Ref<Runtime::Behaviours::Loadout> LoadoutOf(
    const Engine::Ref<GameModel::Actors::Actor>& actor);

/// Where a point of the world is seen, from the centre of the canvas.
Engine::Vec2 ProjectToCanvas(const Engine::Camera& camera, const Engine::RectTransform& canvas,
                             Engine::Vec3 point);

}  // namespace Representation::UI::HUD
