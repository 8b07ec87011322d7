#pragma once

#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace GameModel::Actors {
class Actor;
}

namespace Representation::Gameplay {

/// Shows something about the nearest actor on or above its object. Without one it fails to load.
class ActorView : public Engine::Component {
 protected:
  void OnLink() override;

  Engine::Ref<GameModel::Actors::Actor> actor;
};

/// A view that hears of its actor's effects while it is enabled, and so can be pooled.
class ActorEffectView : public ActorView {
 protected:
  void OnEnable() override;
  void OnDisable() override { effects.Clear(); }

  virtual void OnActorEffect(std::string_view effectId) = 0;

 private:
  Engine::Subscription effects;
};

}  // namespace Representation::Gameplay
