#include "Engine/Platform/Preferences.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/JsonText.h"
#include "Engine/Platform/Device.h"

namespace Engine {
namespace {

/// Nothing when there is no file that can be read.
std::optional<std::string> ReadBytes(const std::filesystem::path& file) {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(file, ignored)) return std::nullopt;
  std::ifstream stream(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(stream), {});
}

/// Anything but a JSON object when the file cannot be read. What had to be mended to read it is
/// said, and leaves `mended` true.
nlohmann::json ReadStoreFile(const std::filesystem::path& file, bool& mended) {
  const std::optional<std::string> bytes = ReadBytes(file);
  if (!bytes) return nullptr;
  const MendedJson text = MendJson(*bytes);
  for (const std::string& mend : text.Mends) Log::Warning("The preferences are mended: " + mend);
  mended = !text.Mends.empty();
  try {
    return nlohmann::json::parse(text.Text);
  } catch (const std::exception&) {
    return nullptr;
  }
}

/// Keeps the file under a name of its own, unless an earlier try has kept the same bytes.
void KeepStoreFileAside(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) return;
  const std::optional<std::string> bytes = ReadBytes(file);
  for (int number = 1;; ++number) {
    const auto aside = file.parent_path() / fmt::format("preferences.unreadable-{}.json", number);
    if (!std::filesystem::exists(aside)) {
      // What is no file, such as a folder in the way, holds no record to keep in place.
      if (bytes) {
        Device::KeepCopy(file, aside);
      } else {
        std::filesystem::rename(file, aside);
      }
      Log::Warning("The preferences as they were, not all of which could be read, are kept as " +
                   aside.string());
      return;
    }
    if (bytes && ReadBytes(aside) == bytes) return;
  }
}

}  // namespace

Preferences::Preferences() {
  const std::filesystem::path& folder = Application::Get().DataFolder;
  if (folder.empty()) return;
  file = folder / "preferences.json";
  Load();
}

void Preferences::Load() {
  std::error_code ignored;
  if (!std::filesystem::exists(file, ignored)) return;

  bool mended = false;
  const nlohmann::json stored = ReadStoreFile(file, mended);
  if (stored.is_object()) {
    for (const auto& [key, value] : stored.items()) {
      if (value.is_string()) texts[key] = value.get<std::string>();
    }
  }
  fileUnread = mended || !stored.is_object() || stored.size() != texts.size();
  // Whatever could be read goes straight into a sound file. A failure is retried by the next flush.
  if (fileUnread) static_cast<void>(Flush());
}

std::optional<std::string> Preferences::Find(std::string_view key) const {
  const auto found = texts.find(key);
  return found == texts.end() ? std::nullopt : std::optional(found->second);
}

void Preferences::Set(std::string_view key, std::string text) {
  texts[std::string(key)] = std::move(text);
}

void Preferences::Delete(std::string_view key) { texts.erase(std::string(key)); }

void Preferences::Clear() { texts.clear(); }

void Preferences::KeepAside(std::string_view key) {
  const std::optional<std::string> text = Find(key);
  if (!text) return;
  for (int number = 1;; ++number) {
    const auto kept = texts.try_emplace(fmt::format("{}.unreadable-{}", key, number), *text).first;
    if (kept->second == *text) return;
  }
}

bool Preferences::Flush() {
  try {
    Write();
    flushFailure.clear();
    return true;
  } catch (const std::system_error& failure) {
    if (!flushFailure) Log::Error(fmt::format("Cannot save the progress: {}", failure.what()));
    flushFailure = failure.code();
    return false;
  }
}

void Preferences::Write() {
  if (file.empty()) {
    throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory),
                            "there is no data folder");
  }
  const auto replaceBadBytes = nlohmann::json::error_handler_t::replace;
  const std::string bytes = nlohmann::json(texts).dump(2, ' ', false, replaceBadBytes) + '\n';
  // The old file is kept aside only once the new one is ready to take its place, and stays in place
  // until then: a kill or a full disk at any step leaves a file that holds the best record known.
  Device::ReplaceFile(file, bytes, [this] {
    if (fileUnread) KeepStoreFileAside(file);
  });
  fileUnread = false;
}

}  // namespace Engine
