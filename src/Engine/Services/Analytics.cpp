/*
 * Turns analytics events and exceptions into text for `Reports`, which does the writing. The two
 * switches are atomics, so other threads may flip them, while the dependency check hands a ready
 * value to a worker.
 */
#include "Engine/Services/Analytics.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Jobs.h"
#include "Engine/Services/Reports.h"

namespace Engine {

std::string_view ToString(DependencyStatus status) {
  if (status == DependencyStatus::Available) return "Available";
  return status == DependencyStatus::Missing ? "Missing" : "Outdated";
}

Task<> AnalyticsSdk::CheckDependencies(std::function<void(DependencyStatus)> continuation) const {
  // The status is copied here, so a later change to `Dependencies` does not reach a check under
  // way.
  return Jobs::RunAsync(std::bind_front(std::move(continuation), Dependencies));
}

void AnalyticsSdk::LogEvent(std::string_view name,
                            std::span<const AnalyticsParameter> parameters) const {
  // Tested before the switch, so a nameless event throws even while collection is off.
  if (name.empty()) throw std::invalid_argument("An analytics event needs a name");
  if (!collecting) return;

  std::string text(name);
  for (const auto& [key, value] : parameters) text += fmt::format(" {}={}", key, value);
  Reports::Get().Send("analytics", text);
}

void CrashReporter::ReportException(const std::exception_ptr& exception) const {
  Reports::Get().Send("crash", MessageOf(exception));
}

void CrashReporter::ReportUncaught(const std::exception_ptr& exception) const {
  Reports::Get().Send("crash", (uncaughtIsFatal ? "fatal: " : "uncaught: ") + MessageOf(exception));
}

}  // namespace Engine
