/*
 * Formats each report once, appends it to a size-limited log when there is a data folder, then
 * raises `Sent` whether or not it was written. The file stays open between reports and is flushed
 * after each line.
 */
#include "Engine/Services/Reports.h"

#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <system_error>

#include "Engine/Core/Application.h"

namespace Engine {
namespace {

constexpr std::streamoff ReportFileLimit = 1 << 20;
constexpr std::size_t ReportLimit = 256 << 10;

}  // namespace

void Reports::Send(std::string_view service, std::string_view text) {
  const std::string report = fmt::format("{}: {}", service, text);
  if (const auto& folder = Application::Get().DataFolder; !folder.empty()) {
    Append(folder / "reports.log", std::string_view(report).substr(0, ReportLimit));
  }
  Sent.Raise(report);
}

void Reports::Append(const std::filesystem::path& path, std::string_view line) {
  if (!file.is_open()) file.open(path, std::ios::app | std::ios::ate);
  // At 1,048,000 bytes, a line of 1,000 would pass 1,048,576 and so starts a new file. The extra
  // bytes of escapes and the final line break are not counted.
  if (file.tellp() + static_cast<std::streamoff>(line.size()) > ReportFileLimit) {
    file.close();
    std::error_code ignored;
    std::filesystem::rename(path, path.parent_path() / "reports.1.log", ignored);
    file.open(path, std::ios::trunc);
  }

  for (const char character : line) {
    if (character == '\n') {
      file << "\\n";
    } else {
      file << character;
    }
  }
  file << '\n' << std::flush;
}

}  // namespace Engine
