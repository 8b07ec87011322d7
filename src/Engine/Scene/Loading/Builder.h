#pragma once

#include "Engine/Scene/Loading/Blueprint.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// Makes a new, inactive object what the blueprint says: first every object and component, then
/// their fields, then `OnLink`. Nothing wakes.
void Build(SceneObject& object, const Blueprint& blueprint);

}  // namespace Engine
