/*
 * Writes a memory as three lines: its intensity, the last perceived position and the predicted
 * position.
 */
#include "Runtime/Perception/AlertMemory.h"

#include "Utils/StringExtensions/VectorText.h"

#include <fmt/format.h>

namespace Runtime {

std::string AlertMemory::ToString() const {
  using Utils::StringExtensions::VectorText;
  return fmt::format("{}\n{}\n{}\n", Data.Intensity, VectorText(Data.Position),
                     VectorText(PredictedPosition));
}

}  // namespace Runtime
