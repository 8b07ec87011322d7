/*
 * Finds the user's folder, language and key names through SDL, and stores files through POSIX
 * calls. `ReplaceFile` locks the folder, has `StoreInPlace` write a draft and rename it, then
 * syncs the folder. `KeepCopy` tries a link first and falls back on `StoreInPlace`. `Descriptor`
 * owns the open files and folders of both and turns failures into exceptions that carry the path.
 */
#include "Engine/Platform/Device.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <system_error>
#include <utility>

namespace Engine::Device {
namespace {

constexpr std::pair<std::string_view, std::string_view> LanguageNames[] = {
    {"ar", "Arabic"},     {"cs", "Czech"},     {"da", "Danish"},     {"de", "German"},
    {"el", "Greek"},      {"en", "English"},   {"es", "Spanish"},    {"fi", "Finnish"},
    {"fr", "French"},     {"he", "Hebrew"},    {"hi", "Hindi"},      {"hu", "Hungarian"},
    {"id", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},
    {"nb", "Norwegian"},  {"nl", "Dutch"},     {"pl", "Polish"},     {"pt", "Portuguese"},
    {"ro", "Romanian"},   {"ru", "Russian"},   {"sv", "Swedish"},    {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"}};

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

/// An open file or folder, each of whose failures throws.
class Descriptor {
 public:
  Descriptor(std::filesystem::path location, int flags)
      : path(std::move(location)), number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
    // A constructor that throws runs no destructor, so a negative number is never closed.
    if (number < 0) Fail();
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(number); }

  void WriteDurably(std::string_view bytes) const {
    while (!bytes.empty()) {
      // One call may take only part: if 60 of 100 bytes are written, the next round offers the
      // other 40. An interrupted call is repeated with the same bytes.
      const ssize_t written = write(number, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) Fail();
      if (written > 0) bytes.remove_prefix(written);
    }
    // The bytes must be on the disk before the rename, or a power cut could leave the file's name
    // on incomplete contents.
    if (fsync(number) != 0) Fail();
  }

  std::string ReadAll() const {
    std::string bytes;
    char block[1 << 14];
    // Starts at 1 just to enter the loop. Zero means the end of the file, while an interrupted
    // read gives -1 and goes round again.
    for (ssize_t read = 1; read != 0;) {
      read = ::read(number, block, sizeof block);
      if (read < 0 && errno != EINTR) Fail();
      if (read > 0) bytes.append(block, read);
    }
    return bytes;
  }

  /// Some file systems can neither lock nor sync a folder, and saving must work there too.
  void TryLock() const { flock(number, LOCK_EX); }
  void TrySync() const { fsync(number); }

 private:
  // Reads `errno`, so call it straight after the call that failed.
  [[noreturn]] void Fail() const {
    throw std::system_error(errno, std::generic_category(), path.string());
  }

  // Declared before `number`, because opening the file to set `number` already uses this path.
  std::filesystem::path path;
  int number;
};

/// Writes the bytes beside the file, then puts them in its place.
void StoreInPlace(const std::filesystem::path& file, std::string_view bytes,
                  const std::function<void()>& beforeReplacing) {
  const std::filesystem::path draft = file.string() + ".new";
  try {
    // The draft is closed at the end of this statement. It lies in the file's own folder, so the
    // rename stays within one file system and swaps the file in one step.
    Descriptor(draft, O_WRONLY | O_CREAT | O_TRUNC).WriteDurably(bytes);
    if (beforeReplacing) beforeReplacing();
    std::filesystem::rename(draft, file);
  } catch (const std::system_error&) {
    // Failures of `beforeReplacing` and of the rename arrive here too, as `filesystem_error` is a
    // `system_error`. The old file is still in place.
    unlink(draft.c_str());
    throw;
  }
}

}  // namespace

std::filesystem::path UserDataFolder(const std::string& program) {
  const SdlOwned<char> folder(SDL_GetPrefPath("", program.c_str()), SDL_free);
  return folder ? folder.get() : "";
}

std::string Language() {
  const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
  // The user's order decides: with Basque before French, Basque is not in the table and the result
  // is "French".
  for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
    for (const auto& [code, name] : LanguageNames) {
      if (code == locale->language) return std::string(name);
    }
  }
  return "English";
}

std::optional<std::string> KeyNamed(const std::string& name) {
  const SDL_Scancode key = SDL_GetScancodeFromName(name.c_str());
  if (key == SDL_SCANCODE_UNKNOWN) return std::nullopt;
  // SDL's lookup ignores case, so "space" comes back as "Space", the spelling that key events
  // report.
  return SDL_GetScancodeName(key);
}

void ReplaceFile(const std::filesystem::path& file, std::string_view bytes,
                 const std::function<void()>& beforeReplacing) {
  // A bare file name has no parent path until it is made absolute.
  const std::filesystem::path folderPath = std::filesystem::absolute(file).parent_path();
  std::filesystem::create_directories(folderPath);
  // Stays open to the end of the function, which holds the lock until after the rename.
  const Descriptor folder(folderPath, O_RDONLY | O_DIRECTORY);
  // Two running copies of the game would otherwise write into the same draft.
  folder.TryLock();

  StoreInPlace(file, bytes, beforeReplacing);
  // The rename is a change to the folder, so it is the folder that has to be synced.
  folder.TrySync();
}

void KeepCopy(const std::filesystem::path& file, const std::filesystem::path& copy) {
  // A second link takes no room, so a full disk rarely stops it.
  if (link(file.c_str(), copy.c_str()) == 0) return;
  // Only errors that can mean a link is impossible here lead on to copying. A name already taken
  // gives `EEXIST` and throws.
  if (errno != EPERM && errno != EXDEV && errno != EMLINK && errno != ENOTSUP && errno != ENOSYS) {
    throw std::system_error(errno, std::generic_category(), copy.string());
  }
  // Some file systems have no links.
  StoreInPlace(copy, Descriptor(file, O_RDONLY).ReadAll(), {});
}

// Redirects the descriptor itself, so output from C libraries and other threads is dropped too.
// The duplicate remembers where it led.
TerminalSilence::TerminalSilence() : terminal(dup(STDERR_FILENO)) {
  if (terminal < 0) return;
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

TerminalSilence::~TerminalSilence() {
  if (terminal < 0) return;
  dup2(terminal, STDERR_FILENO);
  close(terminal);
}

}  // namespace Engine::Device
