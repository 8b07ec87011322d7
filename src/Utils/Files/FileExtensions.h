#pragma once

#include <filesystem>
#include <string_view>

#include "Engine/Data/Resources.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace Utils::Files::FileExtensions {

/// A path inside the foremost asset folder; the folder itself for a blank one. An absolute path
/// stays as it is.
inline std::filesystem::path GetAssetPath(std::string_view assetPath = {}) {
  const std::filesystem::path& folder = Engine::Resources::Roots().front();
  return StringExtensions::StringUtils::Trim(assetPath).empty() ? folder : folder / assetPath;
}

}  // namespace Utils::Files::FileExtensions
