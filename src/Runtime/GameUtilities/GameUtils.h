/*
 * Gathers the rule utilities as plain members, so that they live and die with one object, and
 * hands them out together as a tuple of references.
 */
#pragma once

#include <tuple>

#include "Runtime/GameUtilities/Functions/ConfigUtils.h"
#include "Runtime/GameUtilities/Functions/ItemsUtils.h"
#include "Runtime/GameUtilities/Functions/LevelGenerationUtils.h"
#include "Runtime/GameUtilities/Functions/RunKitUtils.h"
#include "Runtime/GameUtilities/Functions/TransactionUtils.h"
#include "Runtime/GameUtilities/Functions/UpgradeUtils.h"
#include "Runtime/GameUtilities/Functions/VFXUtils.h"

namespace Runtime::GameUtilities {

/// Owns the rule utilities, each of which is a service of its own.
class GameUtils {
 public:
  // std::tie holds references, so the tuple must not outlive this object. A utility added below
  // stays out of it until it is named here as well.
  auto PublicMembers() {
    return std::tie(UpgradeUtils, TransactionUtils, VFXUtils, ItemsUtils, LevelGenerationUtils,
                    ConfigUtils, RunKitUtils);
  }

  Functions::UpgradeUtils UpgradeUtils;
  Functions::TransactionUtils TransactionUtils;
  Functions::VFXUtils VFXUtils;
  Functions::ItemsUtils ItemsUtils;
  Functions::LevelGenerationUtils LevelGenerationUtils;
  Functions::ConfigUtils ConfigUtils;
  Functions::RunKitUtils RunKitUtils;
};

}  // namespace Runtime::GameUtilities
