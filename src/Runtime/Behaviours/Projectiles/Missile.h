#pragma once

#include <span>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Data/MemberTable.h"
#include "Engine/Physics/Physics.h"
#include "GameModel/Actors/EffectBehaviour.h"
#include "Runtime/Services.h"

namespace Engine {
class RigidBody;
}

namespace Runtime::Behaviours {

/// What bullets, rockets and grenades share. Each is a pooled actor that has no owner: it hurts
/// whoever it meets.
class Missile : public GameModel::Actors::EffectBehaviour {
 public:
  void Describe(Engine::MemberTable& members) override;
  /// One that is armed explodes wherever it leaves play.
  void OnRemove() final;

  /// Empty before the launch.
  Engine::Ref<Engine::RigidBody> Body() const { return body; }

 protected:
  using Sheet = GameModel::Attributes::Sheet;

  /// A packet of its own damage times a factor.
  Sheet MakePacket(float factor) const;
  /// Gives it its explosion, and answers the packet of a direct hit.
  Sheet Arm();
  /// Sends it off and books its return. False when its lifetime is over already.
  [[nodiscard]] bool Launch();

  /// What it will pass through in the next physics step, nearest first.
  std::span<Engine::RaycastHit> LookAhead(std::span<Engine::RaycastHit> buffer) const;
  /// True the first time that it is asked about a collider.
  bool IsNewContact(Engine::Collider& collider);
  /// The sound and particles of a hit on an actor, or on the level when there is none.
  void ShowImpact(const GameModel::Actors::Actor* target, Engine::Vec3 point) const;

  Engine::Injected<ActorPool> actorPool;
  Engine::Subscription flight;

 private:
  /// No two fly quite alike: a burst strings out and pellets make a cloud.
  float DrawSpeed() const;

  Engine::Injected<Configs> configs;
  Engine::Injected<SoundEffectsService> soundEffectsService;
  Engine::Ref<Engine::RigidBody> body;
  Sheet explosionDamageSheet;
  std::vector<Engine::Ref<Engine::Collider>> collidedItems;
};

}  // namespace Runtime::Behaviours
