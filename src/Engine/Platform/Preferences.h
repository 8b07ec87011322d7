#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "Engine/Core/System.h"

namespace Engine {

/// Texts under keys, kept between runs in "preferences.json" in the data folder. The file is read
/// when the store is first used. One that cannot be read in full, or only after mending, keeps a
/// name of its own when the first write replaces it.
class Preferences final : public System {
 public:
  static Preferences& Get() { return GetSystem<Preferences>(); }
  Preferences();

  std::optional<std::string> Find(std::string_view key) const;

  /// Changes stay in memory until the next `Flush`.
  void Set(std::string_view key, std::string text);
  void Delete(std::string_view key);
  void Clear();

  /// For a text that its owner cannot make sense of and will soon replace: copies it to a free key,
  /// such as "Player.unreadable-1", unless an earlier call has kept the same text.
  void KeepAside(std::string_view key);

  /// Writes the whole store, so that a kill or a full disk at any moment leaves the old state or
  /// the new. False when it could not; the reason is logged as an error once, not on every retry.
  [[nodiscard]] bool Flush();
  /// Why the last flush failed, such as `std::errc::no_space_on_device`; none once one succeeds.
  std::error_code FlushFailure() const { return flushFailure; }

 private:
  void Load();
  void Write();

  std::filesystem::path file;
  std::map<std::string, std::string, std::less<>> texts;
  /// The file holds something that is not in `texts`, and must be moved away before any write.
  bool fileUnread = false;
  std::error_code flushFailure;
};

}  // namespace Engine
