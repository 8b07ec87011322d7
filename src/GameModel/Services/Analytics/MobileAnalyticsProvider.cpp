/*
 * Sends events to the mobile analytics service through TryLogEvent, which turns a standard
 * exception into a warning and a result of false. The overload for EventParam converts its
 * parameters first and logs a line on success; the one for the service's own parameters logs no
 * success.
 */
#include "GameModel/Services/Analytics/MobileAnalyticsProvider.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "Engine/Core/Log.h"

namespace GameModel::Services::Analytics {

using namespace Engine;

namespace {

bool TryLogEvent(std::string_view eventId, std::span<const AnalyticsParameter> parameters) {
  try {
    AnalyticsSdk::Get().LogEvent(eventId, parameters);
    return true;
  } catch (const std::exception&) {
    Log::Warning(fmt::format("Mobile analytics could not send the event: {}", eventId));
    return false;
  }
}

}  // namespace

void MobileAnalyticsProvider::SendEvent(std::string_view eventId,
                                        std::span<const EventParam> parameters) {
  // The converted vector is a temporary that lives until the call returns, so the span over it
  // stays valid.
  if (!TryLogEvent(eventId, MobileAnalyticsExtensions::ToSdkParams(parameters))) return;
  std::string line = fmt::format("Sent the event {} to mobile analytics", eventId);
  // A parameter named level with the value 3 adds the line "level : 3".
  for (const EventParam& parameter : parameters) line += "\n" + parameter.ToString();
  Log::Info(line);
}

void MobileAnalyticsProvider::SendEvent(std::string_view eventId,
                                        std::span<const AnalyticsParameter> parameters) {
  // The result can be dropped, as a failure has already been logged.
  TryLogEvent(eventId, parameters);
}

std::vector<AnalyticsParameter> MobileAnalyticsExtensions::ToSdkParams(
    std::span<const EventParam> parameters) {
  std::vector<AnalyticsParameter> converted;
  for (const auto& [name, value] : parameters) converted.push_back({name, value});
  return converted;
}

}  // namespace GameModel::Services::Analytics
