#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// The program's log, usable from any thread. Errors and exceptions also go to the terminal.
namespace Log {

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(const std::exception& exception);
/// The context, when given, leads the message: the name of the object that failed, say.
void Exception(const std::exception_ptr& exception, std::string_view context = {});

/// Writes to this file from now on, keeping it and one predecessor at 1 MiB each. A file that
/// cannot be written is given up silently: the game matters more than its log.
void OpenFile(const std::filesystem::path& file);
void CloseFile();

void ShowErrorsOnTerminal(bool show);

}  // namespace Log

/// Hears every message for as long as it lives, on the thread that logs. It must not log.
class LogListener {
 public:
  using Handler = std::function<void(LogLevel, std::string_view)>;

  explicit LogListener(Handler handler);
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;
  ~LogListener();

 private:
  Handler handler;
};

/// The message of any exception.
std::string MessageOf(const std::exception_ptr& exception);

}  // namespace Engine
