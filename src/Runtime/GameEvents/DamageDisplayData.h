#pragma once

#include <string>

namespace Representation::Gameplay::FOV {

/// One hit, for the views that show it.
struct DamageDisplayData {
  /// The health that the hit removed, after armour.
  float Damage = 0;
  std::string ActorId;
};

}  // namespace Representation::Gameplay::FOV
