#include "Entry/ComponentList.h"

#include "Engine/Scene/ComponentRegistry.h"

namespace Entry {

void RegisterComponents() {}

}  // namespace Entry
