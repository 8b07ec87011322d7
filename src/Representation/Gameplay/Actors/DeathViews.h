#pragma once

#include <string>
#include <string_view>

#include "Representation/Gameplay/ActorView.h"
#include "Runtime/Services.h"

namespace Engine {
class Collider;
class MeshRenderer;
}  // namespace Engine

namespace Representation::Gameplay {

/// Shows one object while the actor lives and another while it is dead; either may be left out.
/// Both stay as their file has them until the actor's first effect.
class DeathEffect final : public ActorEffectView {
 public:
  bool IsDead() const;

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnActorEffect(std::string_view effectId) override;

  Engine::Ref<Engine::SceneObject> alive;
  Engine::Ref<Engine::SceneObject> dead;
};

/// Makes a prop vanish in a burst of particles when it dies. It is whole again when it is enabled
/// alive. The collider and the renderer are by default the first on or below the actor.
class Destruction final : public ActorEffectView {
 public:
  void Describe(Engine::MemberTable& members) override;

 private:
  void OnLink() override;
  void OnEnable() override;
  void OnActorEffect(std::string_view effectId) override;

  void SetWhole(bool whole);

  std::string destructionEffectId;
  Engine::Ref<Engine::Collider> collider;
  Engine::Ref<Engine::MeshRenderer> meshRenderer;
  Engine::Injected<Runtime::ActorPool> actorPool;
};

}  // namespace Representation::Gameplay
