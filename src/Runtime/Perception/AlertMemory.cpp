#include "Runtime/Perception/AlertMemory.h"

#include <fmt/format.h>

namespace Runtime {

std::string AlertMemory::ToString() const {
  const auto text = [](Engine::Vec3 at) { return fmt::format("({}, {}, {})", at.x, at.y, at.z); };
  return fmt::format("{}\n{}\n{}\n", Data.Intensity, text(Data.Position), text(PredictedPosition));
}

}  // namespace Runtime
