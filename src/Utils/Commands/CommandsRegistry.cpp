/*
 * Keeps plain and awaitable commands in two maps under lower-cased names, and runs one by
 * converting its argument texts and calling it. A name may stand in both maps, as each lookup
 * searches just its own.
 */
#include "Utils/Commands/CommandsRegistry.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Utils/StringExtensions/StringUtils.h"

namespace Utils::Commands {

using Conversion::ConversionUtils::ParseArgs;
using StringExtensions::StringUtils::ToLower;

void CommandsRegistry::RegisterCommand(std::shared_ptr<ICommand> command) {
  // The key is fixed here, so a prefix has to be added before registration.
  commands.TryAdd(ToLower(command->Name()), command);
}

void CommandsRegistry::RegisterAsyncCommand(std::shared_ptr<IAsyncCommand> command) {
  asyncCommands.TryAdd(ToLower(command->Name()), command);
}

void CommandsRegistry::Execute(std::string_view commandName, const std::vector<std::string>& args) {
  const auto command = commands.ValueOr(ToLower(commandName));
  if (!command) throw std::invalid_argument(fmt::format("Command '{}' not found.", commandName));
  command->Call(ParseArgs(args));
}

// This is no coroutine: an unknown name throws at the call itself, not when the task is awaited.
Engine::Task<> CommandsRegistry::ExecuteAsync(std::string_view commandName,
                                              const std::vector<std::string>& args) {
  const auto command = asyncCommands.ValueOr(ToLower(commandName));
  if (!command) {
    throw std::invalid_argument(fmt::format("AsyncCommand '{}' not found.", commandName));
  }
  return command->Call(ParseArgs(args));
}

}  // namespace Utils::Commands
