#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Data/MemberTable.h"
#include "Engine/Navigation/NavMesh.h"
#include "GameModel/Actors/EffectBehaviour.h"
#include "Runtime/Services.h"

namespace Runtime::Behaviours {

/// Flies a bomb to where an enemy stood when it was chosen, and sets it off there, or beside any
/// enemy that it meets on the way. It chooses again only when its target dies.
class DroneControl final : public GameModel::Actors::EffectBehaviour {
 public:
  void Describe(Engine::MemberTable& members) override;
  void OnApply() override;
  void OnRemove() override { subscriptions.Clear(); }

  /// Heads for the living enemy nearest to the point, or for the point when there is none.
  void SetTarget(Engine::Vec3 point);

  Engine::NavMeshPath Path;

 private:
  void Update();
  bool HasArrived() const;
  void Explode();

  Engine::Injected<ActorPool> actorPool;
  Engine::Injected<Configs> configs;
  Engine::Injected<Level> level;

  GameModel::Attributes::Sheet explosionDamageSheet;
  Engine::Ref<GameModel::Actors::Actor> target;
  Engine::Vec3 moveTarget{0};
  bool exploded = false;
  Engine::Subscriptions subscriptions;
};

}  // namespace Runtime::Behaviours
