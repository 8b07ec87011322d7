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

/// The operations that an object offers as commands. Its class lists them, public or not, in
///
///     void DescribeCommands(Utils::Commands::CommandTable& commands) {
///       commands.Add("Heal", *this, &Cheats::Heal);
///     }
class CommandTable {
 public:
  /// The prefix goes before every name.
  template <class Target>
  static CommandTable Of(Target& target, std::string_view prefix = {}) {
    CommandTable table;
    table.prefix = prefix;
    target.DescribeCommands(table);
    return table;
  }

  template <class Target, class Method>
  void Add(std::string_view name, Target& target, Method method) {
    Commands.push_back(Bind<Command>(name, target, method));
  }

  template <class Target, class Method>
  void AddAsync(std::string_view name, Target& target, Method method) {
    AsyncCommands.push_back(Bind<AsyncCommand>(name, target, method));
  }

  std::vector<std::shared_ptr<Command>> Commands;
  std::vector<std::shared_ptr<AsyncCommand>> AsyncCommands;

 private:
  template <class Kind, class Target, class Method>
  std::shared_ptr<Kind> Bind(std::string_view name, Target& target, Method method) const {
    auto command = std::make_shared<Kind>();
    command->FromTarget(target, prefix + std::string(name), method);
    return command;
  }

  std::string prefix;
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
