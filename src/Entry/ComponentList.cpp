#include "Entry/ComponentList.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Utils/Debugging/TextDebug.h"
#include "Utils/LightweightDI/InjectComponent.h"

namespace Entry {

void RegisterComponents() {
  using Engine::ComponentRegistry::Add;

  Add<Utils::LightweightDI::InjectComponent, TextDebug>();
}

}  // namespace Entry
