/*
 * Keeps a map from class name to factory function in a system of its own; `Add` overwrites, and an
 * unknown name yields the map's default, a null factory.
 */
#include "Engine/Scene/ComponentRegistry.h"

#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/System.h"

namespace Engine::ComponentRegistry {

namespace {

struct KnownComponents final : System {
  OrderedMap<std::string, Factory> factories;
};

}  // namespace

void Add(std::string_view name, Factory factory) {
  GetSystem<KnownComponents>().factories.Set(name, factory);
}

Factory Find(std::string_view name) { return GetSystem<KnownComponents>().factories.ValueOr(name); }

}  // namespace Engine::ComponentRegistry
