/*
 * Turns layer names into numbers by their place in the settings list, so the first name is layer
 * 0, and gathers such numbers into masks.
 */
#include "Engine/Scene/Layers.h"

#include <fmt/format.h>

#include "Engine/Data/Resources.h"

namespace Engine {

std::optional<int> Layers::Find(std::string_view name) {
  const Data names = Resources::LoadData("settings", "layers").Require("layers");
  if (names.Items().size() > Count) names.Fail(fmt::format("more than {} layers", Count));
  for (int layer = 0; const Data& candidate : names.Items()) {
    if (candidate.Text() == name) return layer;
    ++layer;
  }
  return std::nullopt;
}

int Layers::FromData(const Data& name) {
  const auto layer = Find(name.Text());
  if (!layer) name.Fail(fmt::format("layers.yaml has no layer '{}'", name.Text()));
  return *layer;
}

LayerMask LayerMask::FromData(const Data& names) {
  LayerMask mask;
  // Layers 0 and 3 give 1 | 8 = 9; a name listed twice changes nothing.
  for (const Data& name : names.Items()) mask.Bits |= 1U << Layers::FromData(name);
  return mask;
}

}  // namespace Engine
