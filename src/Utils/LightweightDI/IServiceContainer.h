#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Engine/Core/TypeName.h"
#include "Utils/LightweightDI/Implements.h"

namespace Utils::LightweightDI {

/// An object seen as one of its types. It owns nothing: a service outlives its users.
struct Service {
  template <class T>
  static Service As(T& object) {
    return {Engine::TypeName<T>(), std::string(Engine::FullTypeName<T>()), &object};
  }

  /// Seen as its run-time class.
  template <class T>
  static Service Of(T& object) {
    if constexpr (std::is_polymorphic_v<T>) {
      if (typeid(object) != typeid(T)) return OfClass(typeid(object), dynamic_cast<void*>(&object));
    }
    return As(object);
  }

  /// Seen as each of the interfaces that `T` names.
  template <class T>
  static std::vector<Service> InterfacesOf(T& object) {
    if constexpr (requires { typename T::Interfaces; }) {
      return [&]<class... Interface>(Implements<Interface...>) {
        return std::vector<Service>{As<Interface>(object)...};
      }(typename T::Interfaces{});
    } else {
      return {};
    }
  }

  /// The key: the type's name without namespaces.
  std::string_view Name;
  /// Tells apart two types that share a key.
  std::string FullName;
  void* Object = nullptr;

 private:
  static Service OfClass(const std::type_info& type, void* object);
};

class IServiceProvider {
 public:
  virtual ~IServiceProvider() = default;

  /// The service under a short type name, or null.
  virtual const Service* GetService(std::string_view name) const = 0;
  const Service* GetService(const std::type_info& type) const {
    return GetService(Engine::TypeName(type));
  }

  /// Null when there is none, and when another type of the same short name holds the key.
  template <class T>
  T* GetService() const {
    const Service* service = GetService(Engine::TypeName<T>());
    const bool fits = service && service->FullName == Engine::FullTypeName<T>();
    return fits ? static_cast<T*>(service->Object) : nullptr;
  }
};

/// A later registration under a short name replaces the earlier one.
class IServiceRegistration {
 public:
  virtual ~IServiceRegistration() = default;

  /// Under its run-time class.
  template <class T>
  void RegisterService(T& service) {
    Register(Service::Of(service));
  }

  /// Under one of its interfaces.
  template <class T, class TInterface>
    requires std::derived_from<T, TInterface>
  void RegisterService(T& service) {
    Register(Service::As<TInterface>(service));
  }

  /// Under every interface that it names with `Implements`.
  template <class T>
  void RegisterInterfaces(T& service) {
    for (const Service& seen : Service::InterfacesOf(service)) Register(seen);
  }

 private:
  virtual void Register(const Service& service) = 0;
};

class IServiceContainer : public IServiceRegistration, public IServiceProvider {};

}  // namespace Utils::LightweightDI
