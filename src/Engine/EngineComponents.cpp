#include "Engine/Scene/ComponentRegistry.h"

namespace Engine {

void ComponentRegistry::AddEngineComponents() {}

}  // namespace Engine
