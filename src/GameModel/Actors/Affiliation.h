#pragma once

#include <string_view>

namespace GameModel::Actors {
class Actor;
}

/// The sides that "ActorInfo-Affiliation" can name.
namespace GameModel::Actors::Affiliation {

inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Enemy = "Enemy";
/// Seen, but never a threat worth searching for.
inline constexpr std::string_view Neutral = "Neutral";
/// Of a noise that nobody is responsible for.
inline constexpr std::string_view Unknown = "Unknown";

/// Empty for an actor that is on no side, or has been disposed of.
std::string_view Of(const Actor& actor);

}  // namespace GameModel::Actors::Affiliation
