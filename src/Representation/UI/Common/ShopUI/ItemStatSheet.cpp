/*
 * Fills an item's description and its rows of figures from the configuration tables. The rows are
 * found once at linking, and each update matches them by position to the attribute ids listed for
 * the item, hiding those left over.
 */
#include "Representation/UI/Common/ShopUI/ItemStatSheet.h"

#include <cstddef>
#include <exception>

#include <fmt/format.h>

#include "Engine/Canvas/TextLabel.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/Services/Localization/Localization.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace Representation::UI::Common::ShopUI::Stats {

using namespace Engine;
namespace StringUtils = Utils::StringExtensions::StringUtils;

void ItemStatUI::Describe(MemberTable& members) {
  members.Field("statName", statName);
  members.Field("statValue", statValue);
}

void ItemStatUI::Set(std::string_view name, float value) {
  statName->SetText(fmt::format("{}:", name));
  // Prints the shortest digits that give the same float back, so 0.1f reads "0.1".
  statValue->SetText(fmt::to_string(value));
}

void ItemStatSheet::Describe(MemberTable& members) {
  members.Field("descriptionLabel", descriptionLabel);
  members.Inject("configs", configs);
  members.Inject("localization", localization);
}

void ItemStatSheet::OnLink() { stats = Object().GetComponentsInChildren<ItemStatUI>(); }

void ItemStatSheet::UpdateSheet() {
  try {
    // A failure partway leaves what was already written: the description and earlier rows may be
    // new while later rows keep their old state.
    Fill();
  } catch (const std::exception& error) {
    Log::Warning(fmt::format("Cannot describe {}: {}", ItemId, error.what()));
  }
}

void ItemStatSheet::Fill() {
  const auto& description = configs->ShopDescriptions.At(ItemId);
  descriptionLabel->SetText(localization->GetTranslation(description.DescriptionKey));

  std::vector<std::string> ids;
  StringUtils::TrySplitStringArray(description.AttributesToDisplay, ids);
  for (std::size_t i = 0; i < stats.size(); ++i) {
    // With three rows and two ids the third row goes off; with five ids only the first three are
    // shown.
    stats[i]->Object().SetActive(i < ids.size());
    // Skips rows without an id, for which ids[i] would be out of range. A row under an inactive
    // parent is skipped too and keeps its old text, so the sheet has to be active when it is
    // updated.
    if (!stats[i]->Object().ActiveInHierarchy()) continue;
    const float value = configs->Attributes.At(ItemId)->Floats.At(ids[i])->Value();
    stats[i]->Set(localization->GetTranslation(ids[i]), value);
  }
}

}  // namespace Representation::UI::Common::ShopUI::Stats
