#pragma once

namespace Entry {

/// Makes the game's effects known to the current world. Only these can be applied by id.
void RegisterEffects();

}  // namespace Entry
