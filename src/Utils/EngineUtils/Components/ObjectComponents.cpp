/*
 * Small components that tie a reaction to a moment in their object's life: being switched on or
 * off, waking, or being destroyed.
 */
#include "Utils/EngineUtils/Components/ObjectComponents.h"

#include <utility>

#include "Engine/Rendering/Drawables/LineRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Scenes.h"

namespace Utils::EngineUtils::Components {

using namespace Engine;

void ActivationCallbackComponent::AddSubscriptions(Callback enableCallback,
                                                   Callback disableCallback) {
  // An empty callback is skipped, so a caller may pass just one of the two. The subscription must
  // be stored in `kept`, which lives as long as the component.
  if (enableCallback) kept += EnableCallback.Subscribe(std::move(enableCallback));
  if (disableCallback) kept += DisableCallback.Subscribe(std::move(disableCallback));
}

void ActivationCallbackComponent::Unsubscribe() {
  EnableCallback.Clear();
  DisableCallback.Clear();
  kept.Clear();
}

void ClearTrailOnDisable::OnLink() { trailRenderer = Object().RequireComponent<TrailRenderer>(); }

void ClearTrailOnDisable::OnDisable() {
  if (trailRenderer) trailRenderer->Clear();
}

void KeepAcrossScenes::OnWake() { Object().SetParent(Scenes::Persistent()); }

void DictionaryInspectorComponent::Describe(MemberTable& members) { members.Field("obj", obj); }

}  // namespace Utils::EngineUtils::Components
