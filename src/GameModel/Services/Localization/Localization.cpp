/*
 * Looks a key up in the configured table and falls back step by step until it has a text to show.
 */
#include "GameModel/Services/Localization/Localization.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/PlayerData/Player.h"

namespace GameModel::Services {

void Localization::Describe(Engine::MemberTable& members) {
  members.Inject("configs", configs);
  members.Inject("player", player);
}

std::string Localization::GetTranslation(std::string_view localizationKey) const {
  const GameConfigs::RawCells* row = configs->Localization.Find(localizationKey);
  if (!row) {
    Engine::Log::Warning(fmt::format("Localization Key {} not found in configs.", localizationKey));
    return std::string(localizationKey);
  }
  // An empty cell counts as missing: with German chosen and its cell blank, the English text is
  // taken.
  for (const char* language : {player->Language.c_str(), "English"}) {
    std::string text = row->ValueOr(language).value_or("");
    if (!text.empty()) return text;
  }
  // The row exists but both cells are blank, which gives no warning.
  return std::string(localizationKey);
}

}  // namespace GameModel::Services
