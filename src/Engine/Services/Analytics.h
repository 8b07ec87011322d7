#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "Engine/Core/System.h"
#include "Engine/Core/Task.h"

namespace Engine {

struct AnalyticsParameter {
  std::string Name;
  std::string Value;
};

enum class DependencyStatus { Available, Missing, Outdated };
std::string_view ToString(DependencyStatus status);

/// The analytics service, as a local one: see `Reports`.
class AnalyticsSdk final : public System {
 public:
  /// The default instance. Main thread only.
  static AnalyticsSdk& Get() { return GetSystem<AnalyticsSdk>(); }

  /// Hands the status to the continuation on a worker thread, and ends as the continuation does.
  Task<> CheckDependencies(std::function<void(DependencyStatus)> continuation) const;

  /// From any thread. Events are dropped while it is off; it starts on.
  void SetCollectionEnabled(bool enabled) { collecting = enabled; }

  /// Reports "analytics: name key=value ...". An event without a name throws.
  void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters = {}) const;

  /// What the check finds. The local service depends on nothing, so only a rehearsal changes it.
  DependencyStatus Dependencies = DependencyStatus::Available;

 private:
  std::atomic<bool> collecting = true;
};

/// The crash reporter, as a local one: see `Reports`.
class CrashReporter final : public System {
 public:
  static CrashReporter& Get() { return GetSystem<CrashReporter>(); }

  /// Reports "crash: message".
  void ReportException(const std::exception_ptr& exception) const;
  /// For one that nobody caught: "crash: fatal: message" or "crash: uncaught: message".
  void ReportUncaught(const std::exception_ptr& exception) const;

  /// From any thread. It starts on.
  void SetUncaughtExceptionsFatal(bool fatal) { uncaughtIsFatal = fatal; }

 private:
  std::atomic<bool> uncaughtIsFatal = true;
};

}  // namespace Engine
