#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Task.h"
#include "Engine/Core/TypeName.h"
#include "Utils/Conversion/Operation.h"
#include "Utils/LightweightDI/Implements.h"

namespace Utils::Commands {

/// A named action.
class ICommand {
 public:
  virtual ~ICommand() = default;
  virtual const std::string& Name() const = 0;
  virtual void Call(const Conversion::Arguments& args) = 0;
};

/// A named action that can be awaited.
class IAsyncCommand {
 public:
  virtual ~IAsyncCommand() = default;
  virtual const std::string& Name() const = 0;
  virtual Engine::Task<> Call(const Conversion::Arguments& args) = 0;
};

/// A command that runs a member function: its own `Execute`, or any other object's.
template <class Interface, class Result>
class BasicCommand : public Interface, public Conversion::Operation<Result> {
 public:
  using Interfaces = LightweightDI::Implements<Interface>;

  const std::string& Name() const override { return this->name; }
  Result Call(const Conversion::Arguments& args) override { return this->Invoke(args); }

  /// Binds `Execute` of the class `Self`, which is this object's, under that class's name.
  template <class Self>
  Self& FromSelf() {
    Self& self = static_cast<Self&>(*this);
    this->FromTarget(self, Engine::TypeName<Self>(), &Self::Execute);
    return self;
  }
};

using Command = BasicCommand<ICommand, void>;
using AsyncCommand = BasicCommand<IAsyncCommand, Engine::Task<>>;

/// Marks an operation as a command of that name.
struct CommandAttribute {
  std::string_view CommandName;
};
struct AsyncCommandAttribute {
  std::string_view CommandName;
};

/// The operations that an object offers as commands. Its class lists them, public or not, in
///
///     void DescribeCommands(Utils::Commands::CommandTable& commands) {
///       commands.Add(CommandAttribute{"Heal"}, *this, &Cheats::Heal);
///     }
struct CommandTable {
  template <class Target>
  static CommandTable Of(Target& target) {
    CommandTable table;
    target.DescribeCommands(table);
    return table;
  }

  template <class Target, class Method>
  void Add(CommandAttribute mark, Target& target, Method method) {
    Commands.emplace_back(std::make_shared<Command>())
        ->FromTarget(target, mark.CommandName, method);
  }
  template <class Target, class Method>
  void Add(AsyncCommandAttribute mark, Target& target, Method method) {
    AsyncCommands.emplace_back(std::make_shared<AsyncCommand>())
        ->FromTarget(target, mark.CommandName, method);
  }

  std::vector<std::shared_ptr<Command>> Commands;
  std::vector<std::shared_ptr<AsyncCommand>> AsyncCommands;
};

namespace CommandUtils {

template <class Target>
std::vector<std::shared_ptr<Command>> GetCommands(Target& target) {
  return CommandTable::Of(target).Commands;
}

template <class Target>
std::vector<std::shared_ptr<AsyncCommand>> GetAsyncCommands(Target& target) {
  return CommandTable::Of(target).AsyncCommands;
}

}  // namespace CommandUtils
}  // namespace Utils::Commands
