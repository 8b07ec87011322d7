/*
 * On linking, gathers the components of the object whose member table asks for a service; on
 * waking, resolves each of them against a single container. Linking has to come first, since
 * waking only walks the list that it built.
 */
#include "Utils/LightweightDI/InjectComponent.h"

#include <stdexcept>

#include "Engine/Scene/Scene.h"
#include "Utils/LightweightDI/DI.h"
#include "Utils/LightweightDI/Injection.h"

namespace Utils::LightweightDI {

void InjectComponent::Describe(Engine::MemberTable& members) {
  members.Field("contextName", contextName);
}

void InjectComponent::OnLink() {
  if (Object().GetComponent<InjectComponent>() != this) {
    throw std::logic_error("an object takes only one InjectComponent");
  }
  for (const auto& component : Object().Components()) {
    if (InjectAttribute::IsPresent(component.get())) injectableComponents.emplace_back(*component);
  }
}

void InjectComponent::Inject() {
  const IServiceProvider* context = &DI::Default();
  if (const auto* named = DI::Contexts().Find(contextName)) context = named->get();
  for (const auto& component : injectableComponents) {
    // A component may be gone by now, so its reference is tested before use.
    if (component) Resolve(*component, context);
  }
}

}  // namespace Utils::LightweightDI
