/*
 * Turns a folder and a bare name into a file, and a YAML file into parsed data. Lookups go through
 * `IndexOf`, which walks the roots when a folder is first asked for and answers from its map after
 * that. `LoadData` keeps a second cache on top, keyed by folder and name, while `LoadText` reads
 * the disk each time. `Override` empties both caches, since either may hold answers from the old
 * order of roots.
 */
#include "Engine/Data/Resources.h"

#include <SDL_filesystem.h>
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "Engine/Core/Errors.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/System.h"

namespace Engine::Resources {

namespace {

namespace fs = std::filesystem;
using FolderIndex = std::map<std::string, fs::path, std::less<>>;

/// Sorted, so that a name which occurs twice means the same file on every machine.
std::vector<fs::path> FilesUnder(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code absent;
  // With the error code, a folder that cannot be opened gives an empty walk and no exception, so a
  // root may lack it.
  for (const auto& entry : fs::recursive_directory_iterator(folder, absent)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

fs::path ProgramFolder() {
  // SDL hands over ownership of this string, hence the deleter.
  const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetBasePath(), SDL_free);
  return folder ? folder.get() : ".";
}

struct ResourceCatalogue final : System {
  const FolderIndex& IndexOf(std::string_view folder) {
    if (const FolderIndex* known = folders.Find(folder)) return *known;
    FolderIndex index;
    for (const fs::path& root : roots) {
      // `emplace` keeps the entry that is already there, so an earlier root beats a later one, and
      // within a root the path that sorts first wins. `stem` drops the last extension only:
      // "Gem.tar.gz" is known as "Gem.tar".
      for (const fs::path& file : FilesUnder(root / folder)) index.emplace(file.stem(), file);
    }
    return folders.Set(folder, std::move(index));
  }

  std::vector<fs::path> roots{ProgramFolder() / "assets", ProgramFolder() / "generated"};
  OrderedMap<std::string, FolderIndex> folders;
  OrderedMap<std::string, Data> parsed;
};

fs::path RequireFile(std::string_view folder, std::string_view name) {
  const auto file = Find(folder, name);
  if (!file) ThrowMissing("resource", fmt::format("{}/{}", folder, name));
  return *file;
}

}  // namespace

const std::vector<fs::path>& Roots() { return GetSystem<ResourceCatalogue>().roots; }

void Override(const fs::path& root) {
  auto& catalogue = GetSystem<ResourceCatalogue>();
  // A root that is already listed moves to the front and is not searched twice.
  std::erase(catalogue.roots, root);
  catalogue.roots.insert(catalogue.roots.begin(), root);
  catalogue.folders.Clear();
  catalogue.parsed.Clear();
}

std::optional<fs::path> Find(std::string_view folder, std::string_view name) {
  const FolderIndex& index = GetSystem<ResourceCatalogue>().IndexOf(folder);
  const auto found = index.find(name);
  return found == index.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> Names(std::string_view folder) {
  std::vector<std::string> names;
  for (const auto& [name, file] : GetSystem<ResourceCatalogue>().IndexOf(folder)) {
    names.push_back(name);
  }
  return names;
}

std::string LoadText(std::string_view folder, std::string_view name) {
  const fs::path path = RequireFile(folder, name);
  const std::ifstream file(path, std::ios::binary);
  if (!file) throw DataError(fmt::format("{}: cannot be read", path.filename().string()));
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

Data LoadData(std::string_view folder, std::string_view name) {
  auto& parsed = GetSystem<ResourceCatalogue>().parsed;
  const std::string key = fmt::format("{}/{}", folder, name);
  if (const Data* known = parsed.Find(key)) return *known;
  const std::string fileName = RequireFile(folder, name).filename();
  // Text that fails to parse throws before `Set` runs, so no entry is left behind.
  return parsed.Set(key, Data::Parse(LoadText(folder, name), fileName));
}

Data LoadNamedBy(std::string_view folder, const Data& name) {
  // Checked ahead of `LoadData`, whose own error would name the resource but not the place that
  // refers to it.
  if (!Find(folder, name.Text())) {
    name.Fail(fmt::format("there is no '{}' among the {}", name.Text(), folder));
  }
  return LoadData(folder, name.Text());
}

bool IsLoaded(std::string_view folder, std::string_view name) {
  return GetSystem<ResourceCatalogue>().parsed.Contains(fmt::format("{}/{}", folder, name));
}

}  // namespace Engine::Resources
