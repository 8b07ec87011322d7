/*
 * Demangles a run-time type's name once per thread and caches the short form in a map, whose
 * strings stay in place as it grows.
 */
#include "Engine/Core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>

namespace Engine {

std::string_view TypeName(const std::type_info& type) {
  thread_local std::unordered_map<const std::type_info*, std::string> names;
  std::string& name = names[&type];
  if (name.empty()) {
    // __cxa_demangle allocates with malloc, hence free; when it yields null, the raw name serves
    // instead.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    name = Detail::WithoutScope(readable ? readable.get() : type.name());
  }
  return name;
}

}  // namespace Engine
