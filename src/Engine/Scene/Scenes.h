#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Task.h"

namespace Engine {

class SceneObject;

/// The loaded scenes. A scene is a file under "scenes"; loaded, it is a root object of its name.
namespace Scenes {

/// Adds a scene now. A missing file throws a `MissingError` and a wrong one a `DataError`, before
/// anything of it has woken.
SceneObject& Load(std::string_view name);

/// Requests are carried out in order at the start of the next frame, so that a loading screen is
/// drawn first. Unloading a scene that is not loaded by then does nothing.
Task<> LoadAsync(std::string_view name);
Task<> UnloadAsync(std::string_view name);

/// In the order of loading.
std::vector<std::string> LoadedNames();

/// The root of a loaded scene, or null.
SceneObject* Find(std::string_view name);

/// The root of what belongs to no scene, and outlasts every unload.
SceneObject& Persistent();

/// Every root: the persistent one, then the scenes in the order of loading.
std::vector<SceneObject*> Roots();

/// The first object in any scene whose path ends so, or null.
SceneObject* FindObject(std::string_view pathEnd);

/// For the frame loop.
void CarryOutRequests();
void DestroyAll();

}  // namespace Scenes

}  // namespace Engine
