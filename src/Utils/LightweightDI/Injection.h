#pragma once

#include <tuple>

#include "Engine/Data/MemberTable.h"
#include "Utils/LightweightDI/IServiceContainer.h"

// A class names the services that it needs in `Describe` (see `Engine::MemberTable`), and one that
// holds services for others lists them, in the order of their registration, with
//
//     auto PublicMembers() { return std::tie(Player, Level, Configs); }
//
// Each may be held by value or through any kind of pointer; an empty pointer is skipped.
namespace Utils::LightweightDI {

namespace Detail {

template <class Member, class Visit>
void VisitHeldObject(Member& member, Visit& visit) {
  if constexpr (requires { *member; }) {
    if (member) visit(*member);
  } else {
    visit(member);
  }
}

template <class Holder, class Visit>
void VisitPublicMembers(Holder& holder, Visit visit) {
  std::apply([&](auto&... member) { (VisitHeldObject(member, visit), ...); },
             holder.PublicMembers());
}

void ResolveFields(const IServiceProvider* locator, const Engine::MemberTable& members);

}  // namespace Detail

/// The mark of a member that receives a service is its `Inject` line in the member table.
namespace InjectAttribute {

template <class T>
bool IsPresent(T* object) {
  return object && !Engine::MemberTable::Of(*object).Services().empty();
}

}  // namespace InjectAttribute

inline namespace InjectionRegisterExtensions {

/// Registers an object under its class and under its interfaces.
template <class T>
void RegisterWithInterfaces(IServiceRegistration& registration, T& service) {
  registration.RegisterService(service);
  registration.RegisterInterfaces(service);
}

template <class Holder>
void RegisterPublicMembers(IServiceRegistration& registration, Holder& holder) {
  Detail::VisitPublicMembers(holder,
                             [&](auto& member) { RegisterWithInterfaces(registration, member); });
}

template <class Collection>
void RegisterCollectionMembers(IServiceRegistration& registration, Collection& members) {
  auto visit = [&](auto& member) { RegisterWithInterfaces(registration, member); };
  for (auto& member : members) Detail::VisitHeldObject(member, visit);
}

}  // namespace InjectionRegisterExtensions

inline namespace InjectionResolveExtensions {

/// Fills the injected members of an object; one whose service is missing keeps its value. No
/// locator means `DI::Default()`.
template <class T>
T& Resolve(T& object, const IServiceProvider* locator = nullptr) {
  Detail::ResolveFields(locator, Engine::MemberTable::Of(object));
  return object;
}

/// Resolves the objects that a holder lists, one level deep, but not the holder itself.
template <class Holder>
Holder& ResolveMembers(Holder& holder, const IServiceProvider* locator = nullptr) {
  Detail::VisitPublicMembers(holder, [&](auto& member) { Resolve(member, locator); });
  return holder;
}

}  // namespace InjectionResolveExtensions

}  // namespace Utils::LightweightDI
