/*
 * Builds the text of a `Resolve` extension method that fetches each needed service into a local
 * variable, assigns the service members, calls the injected methods and returns the object.
 * Variables are keyed by type, so a member and a parameter of the same type share one.
 * Declarations and uses read the same map, so a type has to be collected from the members and
 * parameters before it can be looked up.
 */
#include "Utils/CodeGeneration/InjectionExtensionsGenerator.h"

#include <fmt/format.h>

#include <string>

#include "Engine/Core/OrderedMap.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace Utils::LightweightDI::InjectionExtensionsGenerator {
namespace {

using VariablesByType = Engine::OrderedMap<std::string, std::string>;

/// One variable for each type, named after the last of that type's distinct names.
VariablesByType NameVariables(const Engine::MemberTable& members,
                              const std::vector<InjectedMethod>& methods) {
  using namespace StringExtensions::StringUtils;
  VariablesByType variables;
  Engine::OrderedSet<std::string> seen;
  const auto add = [&](std::string_view name, std::string_view type) {
    // A repeated pair of type and name must not take the variable back: `bank`, `vault`, `bank`
    // for one type leave it named after `vault`.
    if (!seen.Add(fmt::format("{} {}", type, name))) return;
    variables.Set(type, PascalToCamelCase(SnakeCaseToCamelCase(name)));
  };
  for (const auto& member : members.Services()) add(member.Name, member.ServiceName);
  for (const InjectedMethod& method : methods) {
    for (const InjectedName& parameter : method.Parameters) add(parameter.Name, parameter.TypeName);
  }
  return variables;
}

// Arguments are chosen by parameter type, not by parameter name. Two parameters of a type whose
// variable is `bank` give `obj.Init(bank, bank);`.
std::string CallOf(const InjectedMethod& method, const VariablesByType& variables) {
  std::vector<std::string> arguments;
  for (const InjectedName& parameter : method.Parameters) {
    arguments.push_back(variables.At(parameter.TypeName));
  }
  return fmt::format("obj.{}({});", method.Name, fmt::join(arguments, ", "));
}

}  // namespace

ServiceLocator::CodeBlock GenerateResolutionExtension(std::string_view className,
                                                      const Engine::MemberTable& members,
                                                      const std::vector<InjectedMethod>& methods) {
  const VariablesByType variables = NameVariables(members, methods);
  ServiceLocator::CodeBlock body;
  for (const auto& [type, variable] : variables) {
    body.Add(fmt::format("var {} = locator.Get<{}>();", variable, type));
  }
  // Members are assigned before the methods are called, so an injected method can already use them
  // when the generated code runs.
  for (const auto& member : members.Services()) {
    body.Add(fmt::format("obj.{} = {};", member.Name, variables.At(member.ServiceName)));
  }
  for (const InjectedMethod& method : methods) body.Add(CallOf(method, variables));
  body.Add("return obj;");

  ServiceLocator::CodeBlock code;
  code.Add(
      fmt::format("public static {0} Resolve(this ServiceLocator locator, {0} obj)", className));
  code.Add("{");
  code.Add(body, 1);
  code.Add("}");
  return code;
}

}  // namespace Utils::LightweightDI::InjectionExtensionsGenerator
