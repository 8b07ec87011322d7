#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/System.h"

namespace Engine {

/// Stands in for the servers of the outside services, so that nothing leaves the machine: what
/// would be sent goes to "reports.log" in the data folder, a line each. That file and one
/// predecessor hold about 1 MiB each; when they cannot be written, reports are dropped silently.
class Reports final : public System {
 public:
  static Reports& Get() { return GetSystem<Reports>(); }

  /// Writes "service: text", with the text's line breaks as "\n" and its end cut off at 256 KiB.
  void Send(std::string_view service, std::string_view text);

  /// With the whole "service: text".
  Event<std::string_view> Sent;

 private:
  void Append(const std::filesystem::path& path, std::string_view line);

  std::ofstream file;
};

}  // namespace Engine
