#pragma once

#include <concepts>

#include "Engine/Scene/Layers.h"

namespace Utils::EngineUtils::LayersAndTags {

/// The physics layers, numbered as "settings/layers.yaml" lists them.
enum class EngineLayers {
  Default,
  TransparentFX,
  IgnoreRaycast,
  Projectiles,
  Water,
  UI,
  Map,
  Actors,
  Ragdoll,
  Collectables,
};

enum class EngineTags { Player, Enemy, Walls, Barrier, Projectile };

namespace LayerUtils {

/// Layer numbers wrap at 32.
constexpr Engine::LayerMask GetLayerMask(int layer) { return 1U << (layer & 31); }

/// The mask of one layer or of several.
template <std::same_as<EngineLayers>... More>
constexpr Engine::LayerMask GetLayerMask(EngineLayers layer, More... more) {
  return (GetLayerMask(static_cast<int>(layer)) | ... | GetLayerMask(static_cast<int>(more)));
}

constexpr Engine::LayerMask InvertLayerMask(Engine::LayerMask layerMask) { return ~layerMask.Bits; }

constexpr Engine::LayerMask UniteLayerMask(Engine::LayerMask coreLayerMask,
                                           Engine::LayerMask layerMask) {
  return coreLayerMask | layerMask;
}

}  // namespace LayerUtils

}  // namespace Utils::EngineUtils::LayersAndTags
