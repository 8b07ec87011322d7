#pragma once

#include <array>
#include <random>
#include <string>
#include <string_view>

namespace Mutate {

enum class Harm { Removed, Doubled, Garbled };
inline constexpr std::array AllHarms{Harm::Removed, Harm::Doubled, Harm::Garbled};

struct DamagedText {
  std::string Text;
  /// Such as "12: removed", for the report.
  std::string Change;
};

/// Harms one line that is neither blank nor a comment.
DamagedText Damage(std::string_view text, Harm harm, std::mt19937& random);

}  // namespace Mutate
