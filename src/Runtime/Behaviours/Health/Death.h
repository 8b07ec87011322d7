#pragma once

#include "Engine/Core/Ref.h"
#include "GameModel/Actors/EffectBehaviour.h"

namespace Engine {
class Collider;
class NavMeshObstacle;
}  // namespace Engine

namespace Runtime::Behaviours {

/// The state of being dead. The body is out of everybody's way: nothing sees, hits or avoids it.
class Death final : public GameModel::Actors::EffectBehaviour {
 public:
  void OnApply() override;
  void OnRemove() override { SetSolid(true); }

 private:
  void SetSolid(bool solid) const;

  Engine::Ref<Engine::Collider> collision;
  Engine::Ref<Engine::NavMeshObstacle> obstacle;
};

}  // namespace Runtime::Behaviours
