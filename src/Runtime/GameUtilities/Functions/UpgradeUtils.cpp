/*
 * Builds and takes apart the ids of upgrade levels, reads and writes the level held in an
 * inventory, and words the gain of the next level for a card. The bare id finds the level and its
 * maximum, while the id with a level behind a dash finds the attribute sheet.
 * GetUpgradeValueString brings both together: it stops at the maximum level, takes the sheet of
 * the next one, then picks a fixed text or the difference between two sheets.
 */
#include "Runtime/GameUtilities/Functions/UpgradeUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/PlayerData/Player.h"
#include "Runtime/GameUtilities/Functions/ItemsUtils.h"
#include "Utils/Conversion/ConversionUtils.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace Runtime::GameUtilities::Functions {

using namespace Engine;
using GameModel::Attributes::Sheet;
namespace StringUtils = Utils::StringExtensions::StringUtils;

namespace {

/// An upgrade whose card shows by how much the next level raises one attribute.
struct ShownGain {
  std::string_view UpgradeId;
  std::string_view AttributeId;
  // The value is a fraction shown as a percentage unless the entry says otherwise, so 0.15 reads
  // as 15%.
  UpgradeFormatType Format = UpgradeFormatType::Percent;
};

// An attribute named here must be among the floats of the upgrade's sheets from level 1 up,
// because the gain is read from two neighbouring levels.
constexpr std::array BonusAttributeMapString{
    ShownGain{"ArmorUpgrade", "ArmorSession-RatingBonus", UpgradeFormatType::ArmorRating},
    ShownGain{"SpeedUpgrade", "SpeedSessionBonus-Percent"},
    ShownGain{"HpUpgrade", "HpSessionBonus-Percent"},
    ShownGain{"DamageUpgrade", "DamageSession-Percent"},
    ShownGain{"NoiseReductionUpgrade", "NoiseReductionSession-Percent"},
    ShownGain{"CoinDropUpgrade", "CoinDropSession-Percent"},
    ShownGain{"SpecialTraining", "SpecialTraining-ReloadReduction"},
};

/// An upgrade that no single number describes.
struct ShownText {
  std::string_view UpgradeId;
  std::string_view Text;
};

// Searched before the gains, so an upgrade listed in both tables would show its text.
constexpr std::array BackupFormatTable{
    ShownText{"AmmoPiercing", "+1 Penetration"},
    ShownText{"GlassCannon", "Double Damage With Nuance"},
    ShownText{"ShieldUpgrade", "Superior Protection"},
    ShownText{"GemDropUpgrade", "More gems"},
    ShownText{"SentryDroneUpgrade", "Protector"},
    ShownText{"FastHands", "Faster Shooting"},
    ShownText{"StealthSession", "Almost Invisible"},
};

struct GainFormat {
  float Factor;
  std::string_view Unit;
};

/// In the order of `UpgradeFormatType`.
constexpr std::array FormattingTypes{GainFormat{100, "%"}, GainFormat{1, ""},
                                     GainFormat{1, " Armor"}};

std::string FormatGain(UpgradeFormatType type, float gain) {
  // The enumerator is the index, so a new one needs its entry at the same place; at() throws
  // std::out_of_range when the table is too short.
  const GainFormat& format = FormattingTypes.at(static_cast<std::size_t>(type));
  return fmt::format("+{}{}", StringUtils::FormatToTwoDecimals(gain * format.Factor), format.Unit);
}

}  // namespace

void UpgradeUtils::Describe(MemberTable& members) {
  members.Inject("configs", configs);
  members.Inject("player", player);
  members.Inject("itemsUtils", itemsUtils);
}

std::string UpgradeUtils::ComposeUpgradeItemId(std::string_view upgradeId, int amount) {
  return fmt::format("{}-{}", upgradeId, amount);
}

std::string UpgradeUtils::ExtractId(std::string_view itemId) {
  // Without a dash, find gives npos and the whole id comes back; "HpUpgrade-2" gives "HpUpgrade".
  return std::string(itemId.substr(0, itemId.find('-')));
}

int UpgradeUtils::ExtractLevel(std::string_view itemId) {
  const auto parts = StringUtils::Split(itemId, '-');
  // The second piece is the level, so the upgrade id itself must hold no dash: "HpUpgrade-2"
  // splits into "HpUpgrade" and "2".
  const auto level =
      Utils::Conversion::ConversionUtils::TryParseInt(parts.size() > 1 ? parts[1] : "");
  if (!level) throw std::invalid_argument(fmt::format("'{}' names no upgrade level", itemId));
  return *level;
}

int UpgradeUtils::GetUpgradeLvl(std::string_view upgradeId) const {
  if (StringUtils::InvalidId(upgradeId) || !itemsUtils->IsUpgrade(upgradeId)) return 0;
  const bool permanent = itemsUtils->IsMetaUpgrade(upgradeId);
  return (permanent ? player->GlobalInventory : player->SessionInventory)
      .GetItem(upgradeId)
      ->Amount();
}

void UpgradeUtils::SetUpgradeLvl(std::string_view upgradeId, int level) {
  player->SessionInventory.SetItem(upgradeId, level);
}

void UpgradeUtils::AddUpgradeItem(std::string_view itemId) {
  SetUpgradeLvl(ExtractId(itemId), ExtractLevel(itemId));
}

Sheet UpgradeUtils::GetAttributeSheet(std::string_view upgradeId, int level) const {
  return configs->Attributes.At(ComposeUpgradeItemId(upgradeId, level));
}

int UpgradeUtils::GetMaxUpgradeLvl(std::string_view upgradeId) const {
  return configs->UpgradeLevels.ValueOr(upgradeId);
}

bool UpgradeUtils::HasNextUpgradeLvl(std::string_view upgradeId) const {
  return !itemsUtils->IsUpgrade(upgradeId) ||
         GetUpgradeLvl(upgradeId) < GetMaxUpgradeLvl(upgradeId);
}

std::string UpgradeUtils::GetUpgradeValueString(std::string_view upgradeId) const {
  if (!HasNextUpgradeLvl(upgradeId)) return "Max Level!";
  const int level = GetUpgradeLvl(upgradeId);
  // Taken before the kind of card is known, so a missing sheet for the next level throws even for
  // an upgrade that shows a fixed text.
  const Sheet next = GetAttributeSheet(upgradeId, level + 1);

  const auto text = std::ranges::find(BackupFormatTable, upgradeId, &ShownText::UpgradeId);
  if (text != BackupFormatTable.end()) return std::string(text->Text);

  const auto shown = std::ranges::find(BonusAttributeMapString, upgradeId, &ShownGain::UpgradeId);
  if (shown == BonusAttributeMapString.end()) {
    Log::Warning(fmt::format("No target attribute id for upgrade: {}", upgradeId));
    return "Upgrade";
  }
  const auto valueIn = [&](const Sheet& sheet) {
    return sheet->Floats.At(shown->AttributeId)->Value();
  };
  // No sheet is asked for at level 0, where the whole value of level 1 is the gain. From level 1
  // at 0.1 to level 2 at 0.25, the difference of 0.15 becomes "+15%".
  const float current = level == 0 ? 0 : valueIn(GetAttributeSheet(upgradeId, level));
  return FormatGain(shown->Format, valueIn(next) - current);
}

}  // namespace Runtime::GameUtilities::Functions
