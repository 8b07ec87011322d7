/*
 * Keeps the tree of objects: a parent owns its children, and they point back to it with plain
 * pointers. Waking, activity and destruction are left to `LifeCycle`, which is told of each change
 * here. An object starts inactive with just its transform, is put under a parent, and is then
 * activated. A move detaches it, attaches it elsewhere, and brings its pose and activity up to
 * date.
 */
#include "Engine/Scene/SceneObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "Engine/Scene/LifeCycle.h"
#include "Engine/Scene/Scenes.h"

namespace Engine {

namespace {
std::size_t liveObjects = 0;
}

// The plain pointer is taken before ownership of the transform passes on. The count rises last, so
// a constructor that throws leaves it unchanged.
SceneObject::SceneObject(std::string name) : name(std::move(name)) {
  auto pose = std::make_unique<Transform>();
  transform = pose.get();
  LifeCycle::Get().Attach(*this, std::move(pose));
  ++liveObjects;
}

// Children go while this object's components still exist. The components are popped one by one
// because a vector does not promise an order when it destroys its elements.
SceneObject::~SceneObject() {
  children.clear();
  // The transform came first, and goes last.
  while (!components.empty()) components.pop_back();
  --liveObjects;
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  SceneObject& object = LifeCycle::AttachChild(parent ? *parent : Scenes::Persistent(),
                                               LifeCycle::MakeObject(std::move(name)));
  object.SetActive(true);
  return object;
}

std::size_t SceneObject::LiveCount() { return liveObjects; }

std::string SceneObject::Path() const { return parent ? parent->Path() + '/' + name : name; }

// Gives, for instance, "Level/Guard (Guard.yaml:2, in Level.yaml)".
std::string SceneObject::Whereabouts() const {
  if (Origin.empty()) return Path();
  const SceneObject* root = this;
  while (root->parent) root = root->parent;
  // What an object misses may be another object of its scene.
  const bool inAScene = root != this && !root->Origin.empty();
  return fmt::format("{} ({}{})", Path(), Origin, inAScene ? ", in " + root->Origin : "");
}

void SceneObject::SetActive(bool active) {
  // `exchange` returns the old value, so setting the same state again does nothing.
  if (std::exchange(activeSelf, active) != active) LifeCycle::Get().UpdateActivity(*this);
}

void SceneObject::Destroy() {
  // An object already marked as destroyed passes even when it has no parent.
  if (!parent && !destroyed) throw std::logic_error("A scene is unloaded, not destroyed");
  LifeCycle::Get().DestroyLater(*this);
}

void SceneObject::SetParent(SceneObject& newParent, Keep keep) {
  // The root of a scene has no parent to leave. `IsUnder` counts the object itself, so it cannot
  // become its own parent either.
  if (!parent || newParent.IsUnder(*this)) {
    throw std::logic_error(fmt::format("{} cannot go under {}", Path(), newParent.Path()));
  }
  // A copy, since the cached pose is overwritten later. Reading it also makes the transform fresh,
  // without which `Invalidate` below could return early and tell nobody.
  const Transform::Pose pose = transform->InWorld();
  LifeCycle::AttachChild(newParent, Detach());
  transform->Invalidate();
  if (keep == Keep::WorldPose) {
    transform->SetPose(pose.position, pose.rotation);
    const Vec3 above = newParent.transform->Scale();
    // World scale 2 under a parent of scale 4 becomes 0.5 locally. If the parent has a zero on any
    // axis, the local scale is left as it was.
    if (above.x * above.y * above.z != 0) transform->SetLocalScale(pose.scale / above);
  }
  LifeCycle::Get().UpdateActivity(*this);
}

// Needs a parent. The result is the sole owner, so dropping it deletes the object. Ownership is
// moved out before the erase, which would otherwise delete this object in the middle of its own
// method.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& siblings = std::exchange(parent, nullptr)->children;
  const auto owner = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
  auto self = std::move(*owner);
  siblings.erase(owner);
  return self;
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
  const auto found = std::ranges::find(children, childName, &SceneObject::name);
  return found == children.end() ? nullptr : found->get();
}

// Tests a child before what lies below it, and never this object itself.
SceneObject* SceneObject::Find(std::string_view pathEnd) const {
  for (const auto& child : children) {
    if (child->PathEndsWith(pathEnd)) return child.get();
    if (SceneObject* found = child->Find(pathEnd)) return found;
  }
  return nullptr;
}

// Compares whole names from the end upwards. For "Torso/Gun", an object Gun removes its name and
// the slash, then asks its parent about "Torso". "MyGun" does not match Gun, as no slash precedes
// the name.
bool SceneObject::PathEndsWith(std::string_view pathEnd) const {
  if (!pathEnd.ends_with(name)) return false;
  pathEnd.remove_suffix(name.size());
  if (pathEnd.empty()) return true;
  return pathEnd.ends_with('/') && parent &&
         parent->PathEndsWith(pathEnd.substr(0, pathEnd.size() - 1));
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
  Component& added = LifeCycle::Get().Attach(*this, std::move(component));
  // Linking comes before the activity update, so a component has its links by the time it wakes.
  LifeCycle::Link(added);
  LifeCycle::Get().UpdateActivity(added);
  return added;
}

void SceneObject::ThrowMissingComponent(std::string_view className) const {
  ThrowMissing(fmt::format("{} on", className), Whereabouts());
}

}  // namespace Engine
