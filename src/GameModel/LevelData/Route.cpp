#include "GameModel/LevelData/Route.h"

#include <fmt/format.h>

#include "Engine/Core/TypeName.h"

namespace GameModel::LevelData {

std::string RoutePoint::ToString() const {
  const Engine::Vec3 at = Transform->Position();
  return fmt::format("PointType: {}\nInteractionDuration: {}\nTransform: ({}, {}, {})",
                     Engine::EnumName(PointType), InteractionDuration, at.x, at.y, at.z);
}

}  // namespace GameModel::LevelData
