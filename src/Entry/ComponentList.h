#pragma once

namespace Entry {

/// Makes the game's components known to the scene loader of the current world.
void RegisterComponents();

}  // namespace Entry
