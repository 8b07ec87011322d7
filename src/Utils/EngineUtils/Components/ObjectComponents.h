#pragma once

#include <functional>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class TrailRenderer;
}

namespace Utils::EngineUtils::Components {

/// Tells when its object is switched on and off.
class ActivationCallbackComponent final : public Engine::Component {
 public:
  using Callback = std::function<void(Engine::SceneObject&)>;

  Engine::Event<Engine::SceneObject&> EnableCallback;
  Engine::Event<Engine::SceneObject&> DisableCallback;

  /// The component keeps these two subscribed.
  void AddSubscriptions(Callback enableCallback, Callback disableCallback);
  /// Drops every handler, whoever added it.
  void Unsubscribe();

 private:
  void OnEnable() override { EnableCallback.Raise(Object()); }
  void OnDisable() override { DisableCallback.Raise(Object()); }
  void OnDestroy() override { Unsubscribe(); }

  Engine::Subscriptions kept;
};

/// Keeps a pooled object from drawing a streak from where it was last used. Its object must carry a
/// trail renderer.
class ClearTrailOnDisable final : public Engine::Component {
 private:
  void OnLink() override;
  void OnDisable() override;

  Engine::Ref<Engine::TrailRenderer> trailRenderer;
};

/// Takes its object out of its scene on waking, so that no unload destroys it.
class KeepAcrossScenes final : public Engine::Component {
 private:
  void OnWake() override;
};

/// Names an object whose dictionaries are worth inspecting. It does nothing in play.
class DictionaryInspectorComponent final : public Engine::Component {
 public:
  void Describe(Engine::MemberTable& members) override;

 private:
  Engine::Ref<Engine::SceneObject> obj;
};

}  // namespace Utils::EngineUtils::Components
