#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Scene/Loading/Blueprint.h"
#include "GameModel/Attributes/AttributesExtensions.h"
#include "GameModel/GameConfigs/Configs.h"

// What content must keep to for the game's logic to work. docs/content.md tells it in prose.
namespace Engine {
class SceneObject;
}

namespace ContentRules {

using GameModel::Attributes::Sheet;
using GameModel::GameConfigs::Configs;

/// The broken rules, each as "File: what is wrong".
using Faults = std::vector<std::string>;

/// One file, or one thing in it, that can be blamed.
class Suspect {
 public:
  Suspect(Faults& faults, std::string_view file, std::string_view thing = {})
      : faults(&faults), prefix(fmt::format("{}: {}{}", file, thing, thing.empty() ? "" : " ")) {}

  /// Passes on whether the rule holds.
  template <class... Args>
  bool Require(bool holds, fmt::format_string<Args...> complaint, Args&&... args) const {
    if (!holds) faults->push_back(prefix + fmt::format(complaint, std::forward<Args>(args)...));
    return holds;
  }

  /// Whatever the check throws is a fault too.
  void Try(const std::function<void()>& check) const;

 private:
  Faults* faults;
  std::string prefix;
};

// These need the game to have booted.
void CheckSheets(const Configs& configs, Faults& faults);
void CheckEconomy(const Configs& configs, Faults& faults);
void CheckStages(const Configs& configs, Faults& faults);
void CheckTemplates(const Configs& configs, Faults& faults);
/// Every effect that does something, and every sheet, is used by what a player can meet.
void CheckEverythingIsMet(const Configs& configs, Faults& faults);
/// The level that has just been loaded.
void CheckLevel(const Configs& configs, const std::string& levelId, Faults& faults);
/// The tracks and walkways painted on a loaded level's floor lead where the hero can walk.
void CheckTracks(const Engine::SceneObject& scene, Engine::Vec3 start, const std::string& file,
                 Faults& faults);

/// The members of a set, or a text as the only one; none for "None" and for no such attribute.
std::vector<std::string> IdsIn(const Sheet& sheet, std::string_view attributeId);
bool Runs(const Sheet& sheet, std::string_view effectId);
bool HasTemplate(std::string_view name);
/// The scenes that any stage may draw.
std::vector<std::string> LevelIds(const Configs& configs);

Engine::Blueprint ReadTemplate(const std::string& name);
/// The object and all below it.
std::vector<const Engine::Blueprint*> ObjectsOf(const Engine::Blueprint& root);
/// Null when the object has none of that class.
const Engine::ComponentBlueprint* ComponentOf(const Engine::Blueprint& object,
                                              std::string_view name);

}  // namespace ContentRules
