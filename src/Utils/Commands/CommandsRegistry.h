#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/OrderedMap.h"
#include "Utils/Commands/Command.h"

namespace Utils::Commands {

/// Commands by name, in any letter case. The first registration of a name wins.
class CommandsRegistry {
 public:
  void RegisterCommand(std::shared_ptr<ICommand> command);
  void RegisterAsyncCommand(std::shared_ptr<IAsyncCommand> command);

  /// Registers what the target lists in `DescribeCommands`, each as "prefix.name".
  template <class Target>
  void RegisterCommands(Target& target, const std::string& prefix) {
    for (const auto& command : CommandUtils::GetCommands(target)) {
      command->AddPrefix(prefix);
      RegisterCommand(command);
    }
    for (const auto& command : CommandUtils::GetAsyncCommands(target)) {
      command->AddPrefix(prefix);
      RegisterAsyncCommand(command);
    }
  }

  /// Throws std::invalid_argument for an unknown name, and for arguments that do not fit.
  void Execute(std::string_view commandName, const std::vector<std::string>& args = {});
  Engine::Task<> ExecuteAsync(std::string_view commandName,
                              const std::vector<std::string>& args = {});

  template <class T>
  void Execute(const std::vector<std::string>& args = {}) {
    Execute(Engine::TypeName<T>(), args);
  }

  template <class T>
  Engine::Task<> ExecuteAsync(const std::vector<std::string>& args = {}) {
    return ExecuteAsync(Engine::TypeName<T>(), args);
  }

 protected:
  template <class Interface>
  using NameMap = Engine::OrderedMap<std::string, std::shared_ptr<Interface>>;

  /// A new command, bound to its own `Execute`.
  template <class T>
  static std::shared_ptr<T> CreateCommand() {
    auto command = std::make_shared<T>();
    command->template FromSelf<T>();
    return command;
  }

  template <class T>
  static std::shared_ptr<T> CreateAsyncCommand() {
    return CreateCommand<T>();
  }

  const NameMap<ICommand>& Commands() const { return commands; }
  const NameMap<IAsyncCommand>& AsyncCommands() const { return asyncCommands; }

 private:
  NameMap<ICommand> commands;
  NameMap<IAsyncCommand> asyncCommands;
};

}  // namespace Utils::Commands
