#pragma once

#include <string_view>
#include <vector>

#include "Engine/Scene/SceneObject.h"

namespace Utils::EngineUtils::Extensions::ComponentExtensions {

/// The sibling of that class, added when there is none.
template <class T>
T& GetOrCreateComponent(const Engine::Component& component) {
  T* found = component.Object().GetComponent<T>();
  return found ? *found : component.Object().AddComponent<T>();
}

/// On the transform's object or the nearest above it; otherwise null.
template <class T>
T* GetComponentFromParents(const Engine::Transform& transform) {
  return transform.Object().GetComponentInParent<T>();
}

/// The first of that name below the parent, depth first; otherwise null.
Engine::Transform* FindChildByName(const Engine::Transform& parent, std::string_view childName);

std::vector<Engine::Transform*> GetChildren(const Engine::Transform& transform);

}  // namespace Utils::EngineUtils::Extensions::ComponentExtensions
