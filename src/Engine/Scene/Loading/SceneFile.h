#pragma once

#include <string_view>

#include "Engine/Scene/Loading/Blueprint.h"

namespace Engine {

/// The root of a scene, with the objects of its bases, its own, and those of its plan below it.
Blueprint ReadSceneFile(std::string_view name);

}  // namespace Engine
