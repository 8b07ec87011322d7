/*
 * Makes live objects from a blueprint in three passes over the whole tree: create and attach, load
 * fields, link. A field may name an object that stands later in the tree, so all must exist before
 * the first is loaded; `OnLink` in turn may count on the fields of every component. The name and
 * active switch of the root are not taken from the blueprint here.
 */
#include "Engine/Scene/Loading/Builder.h"

#include <fmt/format.h>

#include <vector>

#include "Engine/Data/Read.h"
#include "Engine/Scene/LifeCycle.h"

namespace Engine {

namespace {

/// Takes a path for the nearest object that has it, seen from the object whose field it is.
class NearestObjectLinker final : public Linker {
 public:
  explicit NearestObjectLinker(SceneObject& origin) : origin(origin) {}

  Tracked& Link(const Data& path, std::string_view typeName, Filter accepts) const override {
    SceneObject* target = Nearest(path.Text());
    if (!target) {
      path.Fail(fmt::format("no object '{}' near {}", path.Text(), origin.Whereabouts()));
    }
    // The object itself is offered first, then its components in order, so of two that fit the
    // field the earlier is taken.
    if (accepts(*target)) return *target;
    for (const auto& component : target->Components()) {
      if (accepts(*component)) return *component;
    }
    path.Fail(fmt::format("{} has no {}", target->Whereabouts(), typeName));
  }

 private:
  SceneObject* Nearest(std::string_view path) const {
    if (path == ".") return &origin;
    // Null for a root, which the caller reports as not found.
    if (path == "..") return origin.Parent();
    // Widens the search one parent at a time, so a match near the origin wins over one of the same
    // name farther up.
    for (SceneObject* scope = &origin; scope; scope = scope->Parent()) {
      if (SceneObject* found = scope->Find(path)) return found;
      if (scope->PathEndsWith(path)) return scope;
    }
    return nullptr;
  }

  SceneObject& origin;
};

// The references hold while the list grows, since each component has its own allocation; the
// blueprint must stay unchanged until `Build` returns.
struct BuiltComponent {
  Component& component;
  const ComponentBlueprint& blueprint;
};

void BuildTree(SceneObject& object, const Blueprint& blueprint,
               std::vector<BuiltComponent>& built) {
  object.Layer = blueprint.Layer;
  object.Tag = blueprint.Tag;
  object.Origin = blueprint.Origin;
  object.GetTransform().SetLocalPosition(blueprint.Position);
  object.GetTransform().SetLocalRotation(blueprint.Rotation);
  object.GetTransform().SetLocalScale(blueprint.Scale);
  for (const ComponentBlueprint& plan : blueprint.Components) {
    Component& component = LifeCycle::Get().Attach(object, plan.Create());
    // Nothing has woken yet, so this records the switch without any callback.
    component.SetEnabled(plan.Enabled);
    built.push_back({component, plan});
  }
  for (const Blueprint& plan : blueprint.Children) {
    SceneObject& child = LifeCycle::AttachChild(object, LifeCycle::MakeObject(plan.Name));
    child.SetActive(plan.Active);
    // A parent's components are listed before those of its children, and later passes keep that
    // order.
    BuildTree(child, plan, built);
  }
}

void LinkOrBlameTheFile(const BuiltComponent& built) {
  try {
    // Called without the catch-all used for other callbacks, so a failure ends the load and is
    // reported at the component's key.
    LifeCycle::Link(built.component);
  } catch (const std::exception& error) {
    built.blueprint.Key.Fail(fmt::format("{}: {}", built.blueprint.Key.Text(), error.what()));
  }
}

}  // namespace

void Build(SceneObject& object, const Blueprint& blueprint) {
  std::vector<BuiltComponent> built;
  BuildTree(object, blueprint, built);
  for (const auto& [component, plan] : built) {
    if (plan.Fields.Entries().empty()) continue;
    // Made for each component, since paths are resolved from its own object.
    const NearestObjectLinker linker(component.Object());
    MemberTable::Of(component).Load(plan.Fields, &linker);
  }
  for (const BuiltComponent& one : built) LinkOrBlameTheFile(one);
}

}  // namespace Engine
