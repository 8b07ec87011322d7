/*
 * Creates a uniquely named folder among the system's temporary ones, and deletes it with its
 * contents, ignoring errors.
 */
#include "Engine/Platform/TemporaryFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Engine {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "hushfire-XXXXXX";
  // `mkdtemp` writes the chosen name over the X's, so `path` is set afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
  path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace Engine
