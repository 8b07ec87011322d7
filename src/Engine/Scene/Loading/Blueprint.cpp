/*
 * Turns file data into a tree of blueprints by laying one layer over another. For each object a
 * template comes first, complete with its own overrides, then the object's keys in file order, and
 * its overrides last, so the outermost value wins. Keys that begin with a capital are components,
 * whose fields are merged one by one; the others are properties of the object. Errors are raised
 * on the piece of data that caused them.
 */
#include "Engine/Scene/Loading/Blueprint.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "Engine/Core/Errors.h"
#include "Engine/Data/Params.h"
#include "Engine/Data/Read.h"
#include "Engine/Data/Resources.h"
#include "Engine/Scene/Layers.h"

namespace Engine {

namespace {

/// The first descendant, depth first, whose path ends so.
Blueprint* FindDescendant(Blueprint& parent, std::string_view path, const std::string& above = "") {
  for (Blueprint& child : parent.Children) {
    const std::string full = above + '/' + child.Name;
    // The match must begin at a slash. For "Arm/Hand", "/Body/Arm/Hand" has one at 14 - 8 - 1 = 5
    // and fits; for "Hand", "/LeftHand" has a 't' at 9 - 4 - 1 = 4 and does not.
    if (full.ends_with(path) && full.size() > path.size() &&
        full[full.size() - path.size() - 1] == '/') {
      return &child;
    }
    if (Blueprint* found = FindDescendant(child, path, full)) return found;
  }
  return nullptr;
}

auto FindComponent(Blueprint& object, const Data& key) {
  // The whole key counts, number included, so "Light" and "Light 2" are two components.
  return std::ranges::find(object.Components, key.Text(),
                           [](const ComponentBlueprint& one) { return one.Key.Text(); });
}

ComponentBlueprint& ComponentOf(Blueprint& object, const Data& key) {
  const auto present = FindComponent(object, key);
  if (present != object.Components.end()) return *present;
  // "Light 2" gives the class "Light"; without a space, `find` returns `npos` and the whole key is
  // taken.
  const std::string className = key.Text().substr(0, key.Text().find(' '));
  const auto factory = ComponentRegistry::Find(className);
  if (!factory) key.Fail(fmt::format("unknown component '{}'", className));
  return object.Components.emplace_back(ComponentBlueprint{key, factory});
}

// Lays fields over those from earlier layers: speed 1 and size 2, overlaid with size 3 and color,
// give speed 1, size 3 and color. A field is replaced whole, even if its value is a map.
void SetFields(ComponentBlueprint& component, const Data& fields) {
  const auto earlier = component.Fields.Entries();
  std::vector<Data::Entry> merged(earlier.begin(), earlier.end());
  for (const Data::Entry& field : fields.Entries()) {
    if (field.Key.Text() == "enabled") {
      // The switch belongs to the component itself, so it is kept out of the fields that are
      // loaded into its members.
      component.Enabled = field.Value.Bool();
      continue;
    }
    const auto same = std::ranges::find(merged, field.Key.Text(),
                                        [](const Data::Entry& one) { return one.Key.Text(); });
    (same == merged.end() ? merged.emplace_back() : *same) = field;
  }
  component.Fields = component.Key.WithEntries(std::move(merged));
}

void DropComponents(Blueprint& object, const Data& keys) {
  for (const Data& key : keys.Items()) {
    const auto present = FindComponent(object, key);
    if (present == object.Components.end()) key.Fail(fmt::format("no '{}' to drop", key.Text()));
    // As keys are handled in file order, a component named after `without` in the same object is
    // made anew, with none of the template's fields.
    object.Components.erase(present);
  }
}

class BlueprintReader {
 public:
  Blueprint ReadObject(const Data& data) {
    if (data.IsText()) return ReadTemplate(data, {});
    Blueprint object;
    LayOver(object, data);
    return object;
  }

  void Override(Blueprint& object, const Data& overrides) {
    for (const auto& [path, changes] : overrides.Entries()) {
      // Looked up anew for each entry, so a path can reach what an earlier override brought in.
      Blueprint* target = FindDescendant(object, path.Text());
      if (!target) {
        path.Fail(fmt::format("no '{}' to override in {}", path.Text(), object.Origin));
      }
      // A `template` among the changes replaces the whole target, name included. Other paths and
      // references know it by the old name, so that is put back unless the changes give one.
      const std::string name = target->Name;
      LayOver(*target, changes);
      if (!changes["name"]) target->Name = name;
    }
  }

 private:
  Blueprint ReadTemplate(const Data& name, const Data& arguments) {
    // Holds the templates being read at this moment, so A within B within A fails here instead of
    // recursing without end, while using A twice side by side is fine.
    if (std::ranges::count(including, name.Text()) > 0) {
      name.Fail(fmt::format("template '{}' includes itself", name.Text()));
    }
    const Data file = Resources::LoadNamedBy("templates", name);
    Params params;
    params.Declare(file["params"]);
    try {
      params.Assign(arguments);
    } catch (const DataError& error) {
      throw DataError(fmt::format("{} for {}.yaml", error.what(), name.Text()));
    }

    Blueprint object;
    including.push_back(name.Text());
    // Params are filled in before the layer is read, so values passed on to an inner template are
    // already final.
    LayOver(object, params.Fill(file));
    including.pop_back();
    // A template built on another takes its own file's name, not the inner one's.
    if (!file["name"]) object.Name = name.Text();
    return object;
  }

  void LayOver(Blueprint& object, const Data& data) {
    // Assigns the whole object, so whatever it held before is gone; hence the template must come
    // before the other keys.
    if (const Data name = data["template"]) object = ReadTemplate(name, data["with"]);
    // Each layer puts itself in front: a template that left "B" becomes "A, B" under layer A.
    object.Origin.insert(0, object.Origin.empty() ? data.Where() : data.Where() + ", ");
    for (const auto& [key, value] : data.Entries()) {
      // The cast is needed because `isupper` is undefined for negative values, which a plain
      // `char` may hold.
      if (std::isupper(static_cast<unsigned char>(key.Text()[0]))) {
        SetFields(ComponentOf(object, key), value);
      } else {
        SetProperty(object, key, value);
      }
    }
    // Waits for all keys, wherever it stands in the file, so that it also finds the children added
    // above.
    Override(object, data["overrides"]);
  }

  void SetProperty(Blueprint& object, const Data& key, const Data& value) {
    const std::string& name = key.Text();
    if (name == "name") return Read(value, object.Name);
    if (name == "at") return Read(value, object.Position);
    if (name == "rotation") return Read(value, object.Rotation);
    if (name == "scale") return Read(value, object.Scale);
    if (name == "active") return Read(value, object.Active);
    if (name == "tag") return Read(value, object.Tag);
    if (name == "without") return DropComponents(object, value);
    if (name == "layer") {
      object.Layer = Layers::FromData(value);
    } else if (name == "children") {
      // Appends, so children from a template stay and come first.
      for (const Data& child : value.Items()) AddChild(object, child);
    } else if (name != "template" && name != "with" && name != "params" && name != "overrides") {
      key.Fail(fmt::format("unknown key '{}'", name));
    }
  }

  void AddChild(Blueprint& object, const Data& child) {
    if (!child.IsMap() || !child["withEach"]) return object.Children.push_back(ReadObject(child));
    child.AllowOnly({"template", "withEach"});
    const Data copies = child["withEach"];
    // Makes one child per set of arguments: three sets give three children, an empty list none.
    // They share a name unless a param sets it, and an override path then reaches just the first.
    for (const Data& arguments : copies.Items()) {
      object.Children.push_back(ReadTemplate(child.Require("template"), arguments));
    }
  }

  std::vector<std::string> including;
};

}  // namespace

Blueprint Blueprint::FromData(const Data& data) { return BlueprintReader().ReadObject(data); }

void Blueprint::Override(const Data& overrides) { BlueprintReader().Override(*this, overrides); }

}  // namespace Engine
