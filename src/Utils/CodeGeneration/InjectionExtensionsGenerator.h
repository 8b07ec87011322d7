#pragma once

#include <string_view>
#include <typeinfo>
#include <vector>

#include "Engine/Core/TypeName.h"
#include "Engine/Data/MemberTable.h"
#include "Utils/CodeGeneration/CodeBlock.h"

/// A development aid that spells out, as source text, what injection does to one class.
namespace Utils::LightweightDI::InjectionExtensionsGenerator {

/// A member or parameter that receives a service.
struct InjectedName {
  std::string_view Name;
  std::string_view TypeName;
};

/// A method that takes its services as parameters.
struct InjectedMethod {
  std::string_view Name;
  std::vector<InjectedName> Parameters;
};

ServiceLocator::CodeBlock GenerateResolutionExtension(std::string_view className,
                                                      const Engine::MemberTable& members,
                                                      const std::vector<InjectedMethod>& methods);

/// Reads the object's member table, and its `InjectedMethods()` when it has any.
template <class T>
ServiceLocator::CodeBlock GenerateResolutionExtension(T& object) {
  std::vector<InjectedMethod> methods;
  if constexpr (requires { object.InjectedMethods(); }) methods = object.InjectedMethods();
  return GenerateResolutionExtension(Engine::TypeName(typeid(object)),
                                     Engine::MemberTable::Of(object), methods);
}

}  // namespace Utils::LightweightDI::InjectionExtensionsGenerator
