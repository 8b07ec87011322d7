/*
 * Formats what is missing into a message and throws it, never returning.
 */
#include "Engine/Core/Errors.h"

#include <fmt/format.h>

namespace Engine {

void ThrowMissing(std::string_view kind, std::string_view name) {
  throw MissingError(fmt::format("Missing {} '{}'", kind, name));
}

}  // namespace Engine
