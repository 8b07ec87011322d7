/*
 * Helpers that the rule checks share: they turn exceptions into faults, read ids out of attribute
 * sheets, list the levels that can be drawn, and walk template trees. The lookups answer with an
 * empty list, false or null when something is absent, so that a check can report it and go on.
 */
#include "Content/Rules/ContentRules.h"

#include <algorithm>
#include <exception>
#include <set>

#include "Engine/Data/Resources.h"

namespace ContentRules {

using namespace Engine;

void Suspect::Try(const std::function<void()>& check) const {
  try {
    check();
  } catch (const std::exception& failure) {
    // The message goes in as an argument, so braces in it are not taken for placeholders.
    Require(false, "{}", failure.what());
  }
}

std::vector<std::string> IdsIn(const Sheet& sheet, std::string_view attributeId) {
  std::vector<std::string> ids;
  if (const auto text = sheet->Strings.ValueOr(attributeId)) ids.push_back(text->Value);
  if (const auto set = sheet->Sets.ValueOr(attributeId)) {
    for (const std::string& id : set->Values) ids.push_back(id);
  }
  std::erase(ids, "None");
  return ids;
}

bool Runs(const Sheet& sheet, std::string_view effectId) {
  return std::ranges::count(IdsIn(sheet, "ActorInfo-Abilities"), effectId) > 0;
}

bool HasTemplate(std::string_view name) { return Resources::Find("templates", name).has_value(); }

std::vector<std::string> LevelIds(const Configs& configs) {
  // A scene may stand in several slots and stages; the set keeps it once and sorts the ids.
  std::set<std::string> ids;
  for (const auto& [stage, slots] : configs.Levels) {
    for (const auto& slot : slots) {
      for (const std::string& id : slot.LevelSet) {
        // Ids without a scene are left out here, and CheckStages reports them.
        if (Resources::Find("scenes", id)) ids.insert(id);
      }
    }
  }
  return {ids.begin(), ids.end()};
}

Blueprint ReadTemplate(const std::string& name) {
  return Blueprint::FromData(Data().WithText(name));
}

std::vector<const Blueprint*> ObjectsOf(const Blueprint& root) {
  std::vector<const Blueprint*> objects{&root};
  // The list grows while it is walked, so it goes by index; a push may move the elements and would
  // invalidate iterators. The pointers lead into the root, which must outlive the list.
  for (std::size_t next = 0; next < objects.size(); ++next) {
    for (const Blueprint& child : objects[next]->Children) objects.push_back(&child);
  }
  return objects;
}

const ComponentBlueprint* ComponentOf(const Blueprint& object, std::string_view name) {
  for (const ComponentBlueprint& component : object.Components) {
    if (component.Key.Text() == name) return &component;
  }
  return nullptr;
}

}  // namespace ContentRules
