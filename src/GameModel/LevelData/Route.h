#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Utils/PatternInterfaces/IId.h"

namespace GameModel::LevelData {

/// Whether a guard walks to a point, or looks at it from where it stands.
enum class PointType { MoveTo, Observe };

struct RoutePoint {
  bool PointTypeIs(LevelData::PointType type) const { return PointType == type; }
  operator const Engine::Transform&() const { return *Transform; }
  std::string ToString() const;

  LevelData::PointType PointType = LevelData::PointType::MoveTo;
  /// Seconds that a calm guard waits.
  float InteractionDuration = 0;
  Engine::Ref<Engine::Transform> Transform;
};

/// The round of the guard whose id it bears.
class Route final : public Utils::PatternInterfaces::IId {
 public:
  explicit Route(std::string id = {}) : id(std::move(id)) {}

  const std::string& Id() const override { return id; }
  void SetId(std::string newId) { id = std::move(newId); }

  std::vector<RoutePoint> Points;

 private:
  std::string id;
};

}  // namespace GameModel::LevelData
