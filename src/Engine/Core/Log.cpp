/*
 * Sends each message to the log file, the terminal and the listeners, whichever of them are there.
 * One mutex guards all three and is held for the whole write, so messages from different threads
 * do not mix and the outputs cannot change halfway.
 */
#include "Engine/Core/Log.h"

#include <fmt/format.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <array>
#include <cstdio>
#include <mutex>
#include <optional>
#include <vector>

#include "Engine/Core/Task.h"

namespace Engine {

namespace {

constexpr std::size_t LogFileLimit = 1 << 20;
// Indexed by `LogLevel`, so the order must match that enum; an exception is written as critical.
constexpr std::array FileLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                spdlog::level::critical};

struct LogOutputs {
  std::mutex mutex;
  std::optional<spdlog::logger> file;
  // Points at the handlers inside the `LogListener` objects, which is why those cannot be copied.
  std::vector<const LogListener::Handler*> listeners;
  bool terminal = true;
} logOutputs;

void WriteToLog(LogLevel level, std::string_view message) {
  // Still held while listeners run. The mutex is not recursive, so a handler must not create or
  // destroy a listener either.
  const std::scoped_lock lock(logOutputs.mutex);
  if (logOutputs.file) logOutputs.file->log(FileLevels[static_cast<int>(level)], message);
  if (logOutputs.terminal && level >= LogLevel::Error) {
    // A report with a memory dump belongs in the file; the terminal gets its first line.
    std::fputs(fmt::format("{}\n", message.substr(0, message.find('\n'))).c_str(), stderr);
  }
  for (const auto* listener : logOutputs.listeners) (*listener)(level, message);
}

}  // namespace

void Log::Info(std::string_view message) { WriteToLog(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { WriteToLog(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { WriteToLog(LogLevel::Error, message); }

void Log::Exception(const std::exception& exception) {
  WriteToLog(LogLevel::Exception, exception.what());
}

void Log::Exception(const std::exception_ptr& exception, std::string_view context) {
  // The context "Player" gives "Player: Missing key 'Coin'"; without one the colon goes too.
  WriteToLog(LogLevel::Exception,
             fmt::format("{}{}{}", context, context.empty() ? "" : ": ", MessageOf(exception)));
}

void Log::OpenFile(const std::filesystem::path& file) {
  const std::scoped_lock lock(logOutputs.mutex);
  try {
    // The single-threaded sink is enough, since the mutex covers each use of it.
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, LogFileLimit, 1);
    spdlog::logger& logger = logOutputs.file.emplace("", std::move(sink));
    logger.set_pattern("%Y-%m-%d %T.%e [%l] %v");
    // Information may wait in the buffer; a warning or anything worse writes it out at once.
    logger.flush_on(spdlog::level::warn);
    // Replaces the default handler, which would report failed writes on the terminal.
    logger.set_error_handler([](const std::string&) {});
  } catch (const spdlog::spdlog_ex&) {
    // Also drops a file opened earlier, so after a failure messages go only to the terminal and
    // the listeners.
    logOutputs.file.reset();
  }
}

void Log::CloseFile() {
  const std::scoped_lock lock(logOutputs.mutex);
  logOutputs.file.reset();
}

void Log::ShowErrorsOnTerminal(bool show) {
  const std::scoped_lock lock(logOutputs.mutex);
  logOutputs.terminal = show;
}

LogListener::LogListener(Handler handler) : handler(std::move(handler)) {
  const std::scoped_lock lock(logOutputs.mutex);
  // `this->` matters: the parameter of the same name has been moved from and dies with the
  // constructor.
  logOutputs.listeners.push_back(&this->handler);
}

LogListener::~LogListener() {
  // Waits for a message being written on another thread, after which the handler is not called
  // again.
  const std::scoped_lock lock(logOutputs.mutex);
  std::erase(logOutputs.listeners, &handler);
}

std::string MessageOf(const std::exception_ptr& exception) {
  try {
    // Rethrowing is how the type inside the pointer is reached; the pointer must not be null.
    std::rethrow_exception(exception);
  } catch (const std::exception& error) {
    return error.what();
  } catch (const Cancelled&) {
    return "The task was cancelled";
  } catch (...) {
    return "Unknown exception";
  }
}

}  // namespace Engine
