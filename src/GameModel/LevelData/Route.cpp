/*
 * Describes a route point as three lines of text, giving only the position of its transform, which
 * must be set because it is dereferenced here.
 */
#include "GameModel/LevelData/Route.h"

#include <fmt/format.h>

#include "Engine/Core/TypeName.h"
#include "Utils/StringExtensions/VectorText.h"

namespace GameModel::LevelData {

std::string RoutePoint::ToString() const {
  return fmt::format("PointType: {}\nInteractionDuration: {}\nTransform: {}",
                     Engine::EnumName(PointType), InteractionDuration,
                     Utils::StringExtensions::VectorText(Transform->Position()));
}

}  // namespace GameModel::LevelData
