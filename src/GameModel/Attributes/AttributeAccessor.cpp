/*
 * Builds the one error that lookups throw; a null sheet has to throw first, since the owner and
 * the sheet's id are read from the sheet only after that test.
 */
#include "GameModel/Attributes/AttributeAccessor.h"

#include <fmt/format.h>

#include <string>

#include "Engine/Core/Errors.h"

namespace GameModel::Attributes {

void ThrowMissingAttribute(std::string_view id, const AttributeSheet* sheet) {
  std::string message = fmt::format("Missing attribute '{}'", id);
  if (!sheet) throw Engine::MissingError(message + ": there is no sheet");
  if (!sheet->Owner.empty()) message += fmt::format(" of actor '{}'", sheet->Owner);
  throw Engine::MissingError(
      fmt::format("{} in sheet '{}' of EntityAttributes.csv", message, sheet->Id()));
}

}  // namespace GameModel::Attributes
