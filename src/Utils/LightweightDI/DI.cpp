/*
 * Holds the named containers in a table that is an engine system, and removes a container's
 * entries by key and object.
 */
#include "Utils/LightweightDI/DI.h"

#include <utility>

#include "Engine/Core/System.h"

namespace Utils::LightweightDI {
namespace {

constexpr Engine::HashedText DefaultContext = "Default";

struct ContextTable final : Engine::System {
  DI::ContextMap Contexts;
};

}  // namespace

DI::ContextMap& DI::Contexts() { return Engine::GetSystem<ContextTable>().Contexts; }

IServiceContainer& DI::Default() { return *Contexts().At(DefaultContext); }

void DI::SetDefault(std::shared_ptr<IServiceContainer> container) {
  Contexts().Set(DefaultContext, std::move(container));
}

void DI::Clear() { Contexts().Clear(); }

void DI::RemoveEntry(const Service& service) {
  const Service* held = GetService(service.Name);
  // If B has since been registered under A's key, removing A must leave B in place.
  if (held && held->Object == service.Object) items.Remove(service.Name);
}

}  // namespace Utils::LightweightDI
