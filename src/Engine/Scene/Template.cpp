/*
 * Makes copies of an object from a description held behind a shared pointer. Copies of a
 * `Template` share that description and the blueprint read from it on first need. Instantiating
 * attaches an inactive object to its parent, builds it from the blueprint and, unless told to
 * leave it inactive, applies the file's active state last.
 */
#include "Engine/Scene/Template.h"

#include "Engine/Data/Resources.h"
#include "Engine/Scene/LifeCycle.h"
#include "Engine/Scene/Loading/Builder.h"
#include "Engine/Scene/Scenes.h"

namespace Engine {

/// Read on first use, so that a template may name itself in a field.
struct Template::Source {
  // If reading fails, nothing is stored, and the next call tries again.
  const Blueprint& Resolved() {
    if (!blueprint) blueprint = Blueprint::FromData(data);
    return *blueprint;
  }

  Data data;
  std::optional<Blueprint> blueprint;
};

Template Template::Find(std::string_view name) {
  // Checked beforehand, so that an unknown name gives an empty template and never gets to the load
  // in `FromData`.
  if (!Resources::Find("templates", name)) return {};
  return FromData(Data().WithText(std::string(name)));
}

Template Template::FromData(const Data& data) {
  // The result is dropped: loading here lets a bad name fail where it is written, not at the first
  // copy.
  if (data.IsText()) Resources::LoadNamedBy("templates", data);
  Template result;
  if (data) result.source = std::make_shared<Source>(Source{data});
  return result;
}

std::string Template::Name() const { return source ? source->Resolved().Name : ""; }

SceneObject& Template::Instantiate(SceneObject* parent) const {
  // Throws for an empty template, so `source` is not null on the next line.
  SceneObject& copy = InstantiateInactive(parent);
  copy.SetActive(source->Resolved().Active);
  return copy;
}

SceneObject& Template::InstantiateInactive(SceneObject* parent) const {
  if (!source) throw MissingError("There is no template to copy");
  const Blueprint& blueprint = source->Resolved();
  SceneObject& copy = LifeCycle::AttachChild(parent ? *parent : Scenes::Persistent(),
                                             LifeCycle::MakeObject(blueprint.Name));
  try {
    Build(copy, blueprint);
  } catch (...) {
    // The copy is already in the tree, so a half-built one must be removed before the error goes
    // on.
    LifeCycle::Get().DestroyNow(copy);
    throw;
  }
  return copy;
}

}  // namespace Engine
