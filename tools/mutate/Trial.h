#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Mutate {

/// A table or a YAML file of the shipped content.
struct ContentFile {
  std::string Folder;
  std::filesystem::path Path;

  std::string Name() const { return Path.stem(); }
  auto operator<=>(const ContentFile&) const = default;
};

/// A short game: the boot, a level under the bot, and the monkey among the menus.
struct Occasion {
  std::string Level;
  /// Optional: copied into the level first, for a template that the game would not soon need.
  std::string Template;

  auto operator<=>(const Occasion&) const = default;
};

struct TrialSettings {
  /// Optional: its files win over the shipped ones.
  std::filesystem::path AssetFolder;
  bool Draw = false;
};

/// Plays as far as the game lets it, and gives the first error logged: those after it are its
/// consequences. `atTheEnd` runs while the world still stands.
std::optional<std::string> Play(
    const Occasion& occasion, const TrialSettings& settings,
    const std::function<void()>& atTheEnd = [] {});

/// Learns which occasion reads which file, by playing them on the sound content as they are needed.
class Survey {
 public:
  Survey();

  const std::vector<ContentFile>& Files() const { return files; }

  /// Nothing for a file that the game never reads. Where several would do, `choice` picks one.
  /// Throws when a level logs an error as it is shipped.
  std::optional<Occasion> OccasionFor(const ContentFile& file, std::size_t choice);

 private:
  /// Nothing is read on an occasion that fails, such as a part copied without its whole.
  bool Reads(const Occasion& occasion, const ContentFile& file);

  std::vector<ContentFile> files;
  std::vector<std::string> levels;
  std::map<Occasion, std::set<ContentFile>> filesRead;
};

}  // namespace Mutate
