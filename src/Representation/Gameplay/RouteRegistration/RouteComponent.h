#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "GameModel/LevelData/Route.h"

namespace GameModel::LevelData {
class Level;
}

namespace Representation::Gameplay::RouteRegistration {

/// One stop of the route above it, where its object stands.
class RoutePointComponent final : public Engine::Component {
 public:
  GameModel::LevelData::RoutePoint RoutePoint;

  void Describe(Engine::MemberTable& members) override;
};

/// The round of the guard who bears the name of its object, through the points below it, depth
/// first. Destroying any route clears all of the level's: they only ever go together, with a scene.
class RouteComponent final : public Engine::Component {
 public:
  const std::shared_ptr<GameModel::LevelData::Route> Route =
      std::make_shared<GameModel::LevelData::Route>();
  Engine::Injected<GameModel::LevelData::Level> Level;

  void Describe(Engine::MemberTable& members) override;
  /// Before the guards, wherever it stands in the file.
  int ExecutionOrder() const override { return -100; }

 private:
  void OnLink() override;
  void OnWake() override;
  void OnDestroy() override;
};

}  // namespace Representation::Gameplay::RouteRegistration
