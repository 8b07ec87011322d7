#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Engine/Data/Data.h"

namespace Engine {

/// The names of the 32 layers, from the list "layers" of "settings/layers.yaml".
namespace Layers {

inline constexpr int Count = 32;

std::optional<int> Find(std::string_view name);

/// Fails for an unknown name.
int FromData(const Data& name);

}  // namespace Layers

/// A set of layers, a bit for each. In a file it is a list of names.
struct LayerMask {
  constexpr LayerMask(std::uint32_t bits = 0) : Bits(bits) {}
  static constexpr LayerMask All() { return ~0U; }
  static LayerMask FromData(const Data& names);

  constexpr bool Has(int layer) const { return (Bits >> layer & 1U) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return Bits | other.Bits; }
  constexpr bool operator==(const LayerMask&) const = default;

  std::uint32_t Bits;
};

}  // namespace Engine
