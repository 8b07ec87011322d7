#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/OrderedMap.h"
#include "Utils/LightweightDI/IServiceContainer.h"

namespace Utils::LightweightDI {

/// The service container: the game's long-lived objects by the short names of their types.
class DI final : public IServiceContainer {
 public:
  using ContextMap = Engine::OrderedMap<std::string, std::shared_ptr<IServiceContainer>>;

  /// The containers of this world by name. The game uses one, "Default".
  static ContextMap& Contexts();
  /// Throws a `MissingError` before one is set and after `Clear`.
  static IServiceContainer& Default();
  static void SetDefault(std::shared_ptr<IServiceContainer> container);
  /// Forgets every container.
  static void Clear();

  using IServiceProvider::GetService;
  const Service* GetService(std::string_view name) const override { return items.Find(name); }

  const Engine::OrderedMap<std::string, Service>& Items() const { return items; }

  /// Takes the object out from under its class and its interfaces, wherever it still holds the key.
  template <class T>
  void Remove(T& item) {
    RemoveEntry(Service::Of(item));
    for (const Service& seen : Service::InterfacesOf(item)) RemoveEntry(seen);
  }

 private:
  void Register(const Service& service) override { items.Set(service.Name, service); }
  void RemoveEntry(const Service& service);

  Engine::OrderedMap<std::string, Service> items;
};

}  // namespace Utils::LightweightDI
