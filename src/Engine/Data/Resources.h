#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Data/Data.h"

/// The game's files. A resource is known by its top folder ("templates") and its bare name
/// ("Bullet"), wherever under that folder it lies and whatever its extension. A folder may also be
/// a deeper one ("sprites/Items"). Names are looked up in an index and never become paths.
namespace Engine::Resources {

/// The folders that are searched, the first that has a name winning. A new world starts with
/// "assets" and "generated" beside the program.
const std::vector<std::filesystem::path>& Roots();

/// Puts a folder ahead of the others, and forgets what has been indexed and parsed.
void Override(const std::filesystem::path& root);

std::optional<std::filesystem::path> Find(std::string_view folder, std::string_view name);

/// Every name in a folder, sorted.
std::vector<std::string> Names(std::string_view folder);

/// The bytes of a resource. Throws a `MissingError` when there is none.
std::string LoadText(std::string_view folder, std::string_view name);

/// A YAML resource, parsed once for each world.
Data LoadData(std::string_view folder, std::string_view name);

/// The same for a name written in another file, which is blamed when there is no such resource.
Data LoadNamedBy(std::string_view folder, const Data& name);

/// Whether this world has parsed that YAML resource so far.
bool IsLoaded(std::string_view folder, std::string_view name);

}  // namespace Engine::Resources
