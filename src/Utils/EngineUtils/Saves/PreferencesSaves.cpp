#include "Utils/EngineUtils/Saves/PreferencesSaves.h"

#include <fmt/format.h>

#include <cerrno>
#include <exception>
#include <system_error>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Preferences.h"

namespace Utils::EngineUtils::Saves {

using namespace Engine;

WriteFailure PreferencesSaves::LastWriteFailure() const {
  const std::error_code failure = Preferences::Get().FlushFailure();
  if (!failure) return WriteFailure::None;
  // A quota and a limit on the size of a file leave no room either.
  for (const std::errc full :
       {std::errc::no_space_on_device, std::errc::file_too_large, std::errc(EDQUOT)}) {
    if (failure == full) return WriteFailure::StorageFull;
  }
  return WriteFailure::StorageRefused;
}

Task<bool> PreferencesSaves::CreateRecord(std::string key, std::string json) {
  Preferences::Get().Set(key, std::move(json));
  co_return Preferences::Get().Flush();
}

Task<bool> PreferencesSaves::ReadRecord(std::string key, RecordReader reader) {
  const auto text = Preferences::Get().Find(key);
  Log::Warning(fmt::format("Loaded {}:\n {}", key, text.value_or("")));
  try {
    if (!text) throw JsonError("nothing is stored");
    std::vector<std::string> mends;
    const JsonValue json = JsonValue::Parse(*text, settings, &mends);
    for (const std::string& mend : mends) Log::Warning(fmt::format("{} is mended: {}", key, mend));
    if (json.IsNull()) co_return false;
    const SavedMembers::Damages damages = reader(json);
    for (const std::string& damage : damages) {
      Log::Warning(fmt::format("A member of {} reads as missing: {}", key, damage));
    }
    // The record will soon be saved without what could not be read.
    if (!damages.empty() || !mends.empty()) Preferences::Get().KeepAside(key);
    co_return true;
  } catch (const std::exception& failure) {
    Log::Warning(fmt::format("Cannot read {}: {}", key, failure.what()));
    if (text) Preferences::Get().KeepAside(key);
    co_return false;
  }
}

Task<bool> PreferencesSaves::UpdateRecord(std::string key, std::string json) {
  // A write that fails is tried again every few seconds; the record of its first try is enough
  // for the log, and the one that ends the streak.
  const bool failing = LastWriteFailure() != WriteFailure::None;
  const auto logRecord = [&] { Log::Warning(fmt::format("Saved {}:\n {}", key, json)); };
  if (!failing) logRecord();
  Preferences::Get().Set(key, json);
  const bool stored = Preferences::Get().Flush();
  if (failing && stored) logRecord();
  co_return stored;
}

Task<bool> PreferencesSaves::Delete(std::string key) {
  Preferences::Get().Delete(key);
  co_return Preferences::Get().Flush();
}

Task<bool> PreferencesSaves::Clear() {
  Preferences::Get().Clear();
  co_return Preferences::Get().Flush();
}

}  // namespace Utils::EngineUtils::Saves
