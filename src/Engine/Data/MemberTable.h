#pragma once

#include <string_view>
#include <typeinfo>
#include <vector>

#include "Engine/Core/Errors.h"
#include "Engine/Core/TypeName.h"

namespace Engine {

class Data;
class Linker;

/// Defined in `Read.h`.
template <class T>
void Read(const Data& data, T& value, const Linker* linker = nullptr);

/// A member that receives a service. It owns nothing: services outlive their users. Using one that
/// was never filled throws a `MissingError`. `T` may be incomplete.
template <class T>
class Injected {
 public:
  Injected() = default;
  Injected(T* service) : service(service) {}

  /// The service, or null.
  T* Get() const { return service; }

  explicit operator bool() const { return service != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!service) ThrowMissing("service", TypeName<T>());
    return service;
  }

 private:
  T* service = nullptr;
};

/// The members of one object that are filled from outside: the fields that a file may set and a
/// clip may animate, and the services that it is injected with. A class lists them in
///
///     void Describe(Engine::MemberTable& members) {
///       Popup::Describe(members);
///       members.Field("speed", speed);
///       members.Inject("level", level);
///     }
///
/// The table points into the object, and must not outlive it. Names are string literals.
class MemberTable {
 public:
  struct FieldEntry {
    /// The field, when it is exactly a `T`; otherwise null.
    template <class T>
    T* As() const {
      return *Type == typeid(T) ? static_cast<T*>(Address) : nullptr;
    }

    std::string_view Name;
    const std::type_info* Type;
    void* Address;
    void (*Read)(const Data& data, void* address, const Linker* linker);
  };

  struct ServiceEntry {
    std::string_view Name;
    std::string_view ServiceName;  ///< The short name of the service's type.
    std::string_view FullServiceName;
    void* Address;
    /// The service must be of exactly the named type.
    void (*Assign)(void* address, void* service);
  };

  template <class T>
  static MemberTable Of(T& object) {
    MemberTable members;
    if constexpr (requires { object.Describe(members); }) object.Describe(members);
    return members;
  }

  /// The caller includes `Read.h`, which lists the types that a field may have.
  template <class T>
  void Field(std::string_view name, T& field) {
    Add({name, &typeid(T), &field, [](const Data& data, void* address, const Linker* linker) {
           Engine::Read(data, *static_cast<T*>(address), linker);
         }});
  }

  template <class T>
  void Inject(std::string_view name, Injected<T>& member) {
    Add({name, TypeName<T>(), FullTypeName<T>(), &member, [](void* address, void* service) {
           *static_cast<Injected<T>*>(address) = static_cast<T*>(service);
         }});
  }

  /// A service that the declaring class keeps to itself: on a subclass it stays empty.
  template <class Owner, class T>
  void InjectPrivate(Owner& owner, std::string_view name, Injected<T>& member) {
    if (typeid(owner) == typeid(Owner)) Inject(name, member);
  }

  const std::vector<FieldEntry>& Fields() const { return fields; }
  const std::vector<ServiceEntry>& Services() const { return services; }

  /// Null when there is no such field.
  const FieldEntry* FindField(std::string_view name) const;

  /// Sets the fields that a map names. An unknown key fails, and lists the known ones.
  void Load(const Data& map, const Linker* linker) const;

 private:
  void Add(const FieldEntry& field);
  void Add(const ServiceEntry& service);

  std::vector<FieldEntry> fields;
  std::vector<ServiceEntry> services;
};

}  // namespace Engine
