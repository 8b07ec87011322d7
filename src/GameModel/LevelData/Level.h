#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Ref.h"
#include "GameModel/Actors/Actor.h"
#include "GameModel/LevelData/Route.h"
#include "Utils/EngineUtils/Serialization/UDictionary.h"

namespace Engine {
class BoxCollider;
}

namespace GameModel::LevelData {

/// Who and what is in the level that is loaded now. Its objects enter themselves when they wake,
/// and leave when they are destroyed.
class Level {
 public:
  using ActorRef = Engine::Ref<GameModel::Actors::Actor>;

  static constexpr std::string_view PlayerId = "Player";

  /// Empty when there is none.
  ActorRef Player() const { return Actors.ValueOr(PlayerId); }

  /// The living enemies, in the order of `Actors`.
  std::vector<ActorRef> Enemies() const;
  /// The same into the caller's list, for those who ask every frame.
  void GetEnemies(std::vector<ActorRef>& enemies) const;

  /// Also true for a level without enemies.
  bool IsAllEnemiesDead() const;
  /// Throws when there is no player.
  bool IsPlayerDead() const { return Actors.At(PlayerId)->IsDead(); }

  Utils::EngineUtils::Serialization::IdDictionary<std::shared_ptr<Route>> Routes;
  Utils::EngineUtils::Serialization::IdDictionary<ActorRef> Actors;
  /// Empty until a level registers its own.
  Engine::Ref<Engine::BoxCollider> CameraBounds;
};

}  // namespace GameModel::LevelData
