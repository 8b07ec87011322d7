/*
 * Walks the scene tree below a transform, either to any depth in search of a name or one level
 * down to list the children.
 */
#include "Utils/EngineUtils/Extensions/ComponentExtensions.h"

namespace Utils::EngineUtils::Extensions::ComponentExtensions {

using namespace Engine;

Transform* FindChildByName(const Transform& parent, std::string_view childName) {
  for (const auto& child : parent.Object().Children()) {
    if (child->Name() == childName) return &child->GetTransform();
    // A child's whole subtree comes before its next sibling, so a match deep below the first child
    // wins over the second child itself.
    if (Transform* found = FindChildByName(child->GetTransform(), childName)) return found;
  }
  return nullptr;
}

std::vector<Transform*> GetChildren(const Transform& transform) {
  std::vector<Transform*> children;
  for (const auto& child : transform.Object().Children()) {
    children.push_back(&child->GetTransform());
  }
  return children;
}

}  // namespace Utils::EngineUtils::Extensions::ComponentExtensions
