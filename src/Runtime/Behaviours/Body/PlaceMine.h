#pragma once

namespace Runtime::Behaviours {

/// Reserves its name: mines are not part of the game, and this is no effect.
class PlaceMine {};

}  // namespace Runtime::Behaviours
