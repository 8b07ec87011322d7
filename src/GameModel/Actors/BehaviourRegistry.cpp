/*
 * Keeps the effect factories in one system, so a registry is no more than a pointer to the shared
 * list. `Add` fills the list and `Create` looks an id up in it.
 */
#include "GameModel/Actors/BehaviourRegistry.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "Engine/Core/System.h"

namespace GameModel::Actors {

namespace {

struct KnownEffects final : Engine::System {
  BehaviourRegistry::Factories Factories;
};

}  // namespace

// The pointer leads to the live list, so a registry also sees factories that are added after it
// was built.
BehaviourRegistry::BehaviourRegistry() : factories(&Engine::GetSystem<KnownEffects>().Factories) {}

void BehaviourRegistry::Add(std::string_view id, std::unique_ptr<IBehaviourFactory> factory) {
  // The first listing stays in place when a second one throws.
  if (!Engine::GetSystem<KnownEffects>().Factories.TryAdd(id, std::move(factory))) {
    throw std::invalid_argument(fmt::format("The effect '{}' is listed twice", id));
  }
}

std::shared_ptr<EffectBehaviour> BehaviourRegistry::Create(Engine::HashedText id) const {
  const auto* factory = factories->Find(id);
  if (!factory) {
    throw Engine::MissingError(
        fmt::format("Missing effect '{}': see the sheets of EntityAttributes.csv", id.text));
  }
  return (*factory)->Create();
}

std::vector<std::string> BehaviourRegistry::Ids() const {
  std::vector<std::string> ids;
  for (const auto& [id, factory] : *factories) ids.push_back(id);
  return ids;
}

}  // namespace GameModel::Actors
