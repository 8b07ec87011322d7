/*
 * Describes an object by its run-time class, under a readable full name.
 */
#include "Utils/LightweightDI/IServiceContainer.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Utils::LightweightDI {

Service Service::OfClass(const std::type_info& type, void* object) {
  // The demangler allocates with malloc, hence std::free; on null, the raw name serves.
  const std::unique_ptr<char, void (*)(void*)> fullName(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return {Engine::TypeName(type), fullName ? fullName.get() : type.name(), object};
}

}  // namespace Utils::LightweightDI
