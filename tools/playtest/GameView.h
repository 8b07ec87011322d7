#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Utils/LightweightDI/DI.h"

namespace GameModel::Actors {
class Actor;
}

// What a playtest reads of the running game. Nothing here changes it.
namespace Playtest {

using GameModel::Actors::Actor;

/// Throws before the boot has registered it.
template <class T>
T& Service() {
  T* service = Utils::LightweightDI::DI::Default().GetService<T>();
  if (!service) Engine::ThrowMissing("service", Engine::TypeName<T>());
  return *service;
}

/// "none" when no popup is open.
std::string TopPopup();
/// There is no loading screen, and no popup is coming or going.
bool ScreensAreAtRest();

/// Empty until the session's levels have been drawn.
std::string CurrentLevelId();

/// How many the player holds for this session.
int SessionAmount(std::string_view itemId);

Engine::Vec3 PositionOf(const Actor& actor);
/// How far the top of its drawn body stands above its feet, in metres.
float HeightOf(const Actor& actor);
/// These give 0 or the empty text for an actor that has no such thing.
float HealthOf(const Actor& actor);
float MaxHealthOf(const Actor& actor);
float AlertOf(const Actor& actor);
std::string AiStateOf(const Actor& actor);

}  // namespace Playtest
