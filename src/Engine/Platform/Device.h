#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// What differs from one operating system to the next, the window aside.
namespace Engine::Device {

/// The user's folder for this program's saves and logs; empty when none can be made.
std::filesystem::path UserDataFolder(const std::string& program);

/// The English name of the user's first language that has one here; otherwise "English".
std::string Language();

/// The name that `Input` knows a key by, from that name in any case. Nothing for an unknown one.
std::optional<std::string> KeyNamed(const std::string& name);

/// Gives a file new bytes, so that it holds the old or the new ones whenever the program or the
/// machine stops. Makes its folder if need be. Throws a `std::system_error` that names the file.
/// `beforeReplacing` runs once the new bytes are stored beside the file, and may still fail it.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes,
                 const std::function<void()>& beforeReplacing = {});

/// Gives a file's bytes a second name that outlives the first one being replaced. Throws a
/// `std::system_error`, and leaves nothing under the new name, when it cannot.
void KeepCopy(const std::filesystem::path& file, const std::filesystem::path& copy);

/// While it lives, whatever is written to the standard error stream is dropped.
class TerminalSilence {
 public:
  TerminalSilence();
  TerminalSilence(const TerminalSilence&) = delete;
  TerminalSilence& operator=(const TerminalSilence&) = delete;
  ~TerminalSilence();

 private:
  int terminal;
};

}  // namespace Engine::Device
