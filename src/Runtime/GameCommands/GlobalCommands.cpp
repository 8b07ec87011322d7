/*
 * Creates and registers each command that PublicMembers() lists, choosing the asynchronous or the
 * plain way at compile time by the command's base class.
 */
#include "Runtime/GameCommands/GlobalCommands.h"

#include <concepts>

namespace Runtime::GameCommands {

GlobalCommands::GlobalCommands() {
  const auto create = [this]<class T>(std::shared_ptr<T>& command) {
    if constexpr (std::derived_from<T, Utils::Commands::AsyncCommand>) {
      command = CreateAsyncCommand<T>();
      RegisterAsyncCommand(command);
    } else {
      command = CreateCommand<T>();
      RegisterCommand(command);
    }
  };
  // The fold runs from left to right, so commands are created in their listed order.
  std::apply([&](auto&... command) { (create(command), ...); }, PublicMembers());
}

}  // namespace Runtime::GameCommands
