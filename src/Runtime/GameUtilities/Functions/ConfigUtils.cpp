/*
 * Counts the attribute sheets of each upgrade and stores the totals in the configs. It needs the
 * attributes and the entity types loaded, as IsUpgrade reads the latter.
 */
#include "Runtime/GameUtilities/Functions/ConfigUtils.h"

#include "GameModel/GameConfigs/Configs.h"
#include "Runtime/GameUtilities/Functions/ItemsUtils.h"
#include "Runtime/GameUtilities/Functions/UpgradeUtils.h"

namespace Runtime::GameUtilities::Functions {

using namespace Engine;

void ConfigUtils::Describe(MemberTable& members) {
  members.Inject("configs", configs);
  members.Inject("itemsUtils", itemsUtils);
}

void ConfigUtils::PostProcess() {
  // Starts from nothing, or a second run would add to the old counts.
  configs->UpgradeLevels.Clear();
  for (const auto& [id, sheet] : configs->Attributes) {
    if (itemsUtils->IsUpgrade(id)) ++configs->UpgradeLevels[UpgradeUtils::ExtractId(id)];
  }
}

}  // namespace Runtime::GameUtilities::Functions
