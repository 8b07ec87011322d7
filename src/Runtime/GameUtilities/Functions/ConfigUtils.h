#pragma once

#include "Engine/Data/MemberTable.h"
#include "Runtime/Services.h"

namespace Runtime::GameUtilities::Functions {

/// Works out what the tables say only indirectly.
class ConfigUtils {
 public:
  /// Once they are loaded: an upgrade has as many levels as it has sheets.
  void PostProcess();

  void Describe(Engine::MemberTable& members);

 private:
  Engine::Injected<Configs> configs;
  Engine::Injected<ItemsUtils> itemsUtils;
};

}  // namespace Runtime::GameUtilities::Functions
