#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Data/MemberTable.h"
#include "Engine/Navigation/NavMesh.h"
#include "GameModel/Actors/EffectBehaviour.h"
#include "Runtime/Perception/ActorPerceptionData.h"
#include "Runtime/Services.h"

namespace Runtime::Behaviours {

/// Circles the player, and shoots at the nearest enemy that it can see within its weapon's range.
/// It looks from its own transform, which must therefore hover clear of the floor.
class SentryDroneControl final : public GameModel::Actors::EffectBehaviour {
 public:
  void Describe(Engine::MemberTable& members) override { members.Inject("level", level); }
  void OnApply() override;
  void OnRemove() override { update.Clear(); }

  Engine::NavMeshPath Path;

 private:
  void Update();
  Engine::Vec3 OrbitPoint(Engine::Vec3 center) const;
  std::optional<Engine::Vec3> NearestEnemy(float range);

  Engine::Injected<Level> level;
  std::vector<ActorPerceptionData> sightings;
  Engine::Subscription update;
};

}  // namespace Runtime::Behaviours
