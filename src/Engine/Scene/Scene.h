#pragma once

// Everything that the source file of a component commonly needs.
#include "Engine/Core/Log.h"           // IWYU pragma: export
#include "Engine/Core/Time.h"          // IWYU pragma: export
#include "Engine/Core/Waits.h"         // IWYU pragma: export
#include "Engine/Data/Read.h"          // IWYU pragma: export
#include "Engine/Scene/SceneObject.h"  // IWYU pragma: export
