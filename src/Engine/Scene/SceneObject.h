#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

enum class Among { Active, All };
enum class Keep { WorldPose, LocalPose };

/// A named node of a scene's tree, which owns its components and its children. Lookups give plain
/// pointers, null for none, that are good until the end of the frame; keep one in a `Ref`.
class SceneObject final : public Tracked {
 public:
  /// A new, active object. Without a parent it goes under `Scenes::Persistent()`.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  ~SceneObject() override;

  /// How many objects exist, for leak checks.
  static std::size_t LiveCount();

  const std::string& Name() const { return name; }
  void SetName(std::string_view value) { name = value; }
  /// The names from its scene down to itself, joined by "/".
  std::string Path() const;
  /// For error messages: its path, and the files that made it.
  std::string Whereabouts() const;

  /// 0..31. Physics reads it when a collider is enabled.
  int Layer = 0;
  std::string Tag;
  /// Where it is written, as in "Guard.yaml:2, Character.yaml:2". Empty for one made by code.
  std::string Origin;

  Transform& GetTransform() const { return *transform; }

  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  /// Wakes, enables or disables the components below it before it returns.
  void SetActive(bool active);

  /// Takes effect at the end of the frame, for its children too.
  void Destroy();

  /// Null only for the root of a scene.
  SceneObject* Parent() const { return parent; }
  /// It becomes the last child. Throws when that would make it its own ancestor.
  void SetParent(SceneObject& newParent, Keep keep = Keep::WorldPose);
  /// True for the ancestor itself too.
  bool IsUnder(const SceneObject& ancestor) const;
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }

  SceneObject* FindChild(std::string_view childName) const;
  /// The first object below it, depth first, whose path ends so: "Gun" or "Torso/Gun".
  SceneObject* Find(std::string_view pathEnd) const;
  bool PathEndsWith(std::string_view pathEnd) const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  /// On an active object the new component is linked, woken and enabled at once.
  template <std::derived_from<Component> T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(std::make_unique<T>()));
  }
  Component& AddComponent(std::unique_ptr<Component> component);

  /// The first component that is a `T`, which may be an interface. One that has been told to
  /// destroy itself is still found until the end of the frame.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components) {
      if (T* found = Cast<T>(*component)) return found;
    }
    return nullptr;
  }

  /// Throws a `MissingError` that names the class and this object.
  template <class T>
  T& RequireComponent() const {
    T* found = GetComponent<T>();
    if (!found) ThrowMissingComponent(TypeName<T>());
    return *found;
  }

  /// On this object or the nearest above it.
  template <class T>
  T* GetComponentInParent() const {
    T* found = GetComponent<T>();
    return found || !parent ? found : parent->GetComponentInParent<T>();
  }

  /// On this object or the first below it, depth first, inactive ones included.
  template <class T>
  T* GetComponentInChildren() const {
    T* found = GetComponent<T>();
    for (auto child = children.begin(); !found && child != children.end(); ++child) {
      found = (*child)->GetComponentInChildren<T>();
    }
    return found;
  }

  /// All on this object and below it, depth first. `Among::Active` skips inactive children.
  template <std::derived_from<Component> T>
  std::vector<Ref<T>> GetComponentsInChildren(Among among = Among::All) const {
    std::vector<Ref<T>> found;
    Gather(among, found);
    return found;
  }

 private:
  friend class LifeCycle;

  explicit SceneObject(std::string name);

  template <class T>
  static T* Cast(Component& component) {
    if constexpr (std::is_final_v<T>) {
      // Far cheaper than a dynamic_cast, and senses ask this of everything in range.
      return &typeid(component) == &typeid(T) ? static_cast<T*>(&component) : nullptr;
    } else {
      return dynamic_cast<T*>(&component);
    }
  }

  template <class T>
  void Gather(Among among, std::vector<Ref<T>>& found) const {
    for (const auto& component : components) {
      if (T* match = Cast<T>(*component)) found.emplace_back(match);
    }
    for (const auto& child : children) {
      if (among == Among::All || child->activeSelf) child->Gather(among, found);
    }
  }

  [[noreturn]] void ThrowMissingComponent(std::string_view className) const;
  std::unique_ptr<SceneObject> Detach();

  std::string name;
  SceneObject* parent = nullptr;
  Transform* transform = nullptr;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<SceneObject>> children;
  bool activeSelf = false;
  bool activeInHierarchy = false;
  bool destroyed = false;
};

}  // namespace Engine
