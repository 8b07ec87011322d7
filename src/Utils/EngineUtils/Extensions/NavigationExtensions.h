#pragma once

#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Navigation/NavMesh.h"
#include "Utils/EngineUtils/Extensions/TransformExtensions.h"

/// Whatever a path is too short to answer is the zero vector.
namespace Utils::EngineUtils::Extensions::NavigationExtensions {

/// Finds a path between the mesh's points within 2 metres of the two places. A goal with no such
/// point gives false and leaves the path as it was.
bool BuildPath(Engine::NavMeshPath& path, Place from, Place to,
               Engine::NavMesh::AreaMask areaMask = Engine::NavMesh::AllAreas);

/// The movement input, of unit length, that follows the first segment.
Engine::Vec2 GetInputVectorOnPath(const Engine::NavMeshPath& path);
/// The first segment.
Engine::Vec3 GetVectorOnPath(const Engine::NavMeshPath& path);
/// The corner at which the first segment ends.
Engine::Vec3 GetFirstCorner(const Engine::NavMeshPath& path);
Engine::Vec3 GetVectorToCorner(const Engine::NavMeshPath& path, Engine::Vec3 from);

Engine::Vec3 GetPathEnd(const Engine::NavMeshPath& path);
inline Engine::Vec3 LastPoint(const Engine::NavMeshPath& path) { return GetPathEnd(path); }

/// A debug text. Asking for it also draws the path for a moment.
std::string GetInfo(const Engine::NavMeshPath& path);

}  // namespace Utils::EngineUtils::Extensions::NavigationExtensions
