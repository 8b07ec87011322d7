/*
 * Copies one player record into another and lists its saved members. DescribeSaved is one
 * description for both directions: each member is written or read under its name, and the date is
 * checked only while reading. Texts that may be unset pass through NullableText.
 */
#include "GameModel/PlayerData/Player.h"

#include <optional>
#include <string_view>

#include "Utils/EngineUtils/Saves/DateTime.h"
#include "Utils/EngineUtils/Saves/SavedMembers.h"

namespace GameModel::PlayerData {

using Utils::EngineUtils::Saves::SavedMembers;
namespace DateTime = Utils::EngineUtils::Saves::DateTime;

namespace {

/// A text that was never set is stored as null.
void NullableText(SavedMembers& members, std::string_view name, std::string& text) {
  auto stored = text.empty() ? std::nullopt : std::optional(text);
  members.Member(name, stored);
  // Reading fills stored, and a null becomes an empty text again; writing must leave text alone.
  if (members.Reading()) text = stored.value_or("");
}

}  // namespace

void Player::CopyFrom(const Player& other) {
  Id = other.Id;
  CharacterId = other.CharacterId;
  SaveTime = other.SaveTime;
  Version = other.Version;
  SystemLang = other.SystemLang;
  MaxLevel = other.MaxLevel;
  StageData = other.StageData;
  GlobalInventory.ReplaceWith(other.GlobalInventory);
  SessionInventory.ReplaceWith(other.SessionInventory);
  RunKit.ReplaceWith(other.RunKit);
  Settings.CopyFrom(other.Settings);
  // Clone starts from defaults, so this session's hearts fall to 0, its stage and seed return to 1
  // and 0, and its generated levels are dropped.
  Session = other.Session.Clone();
}

void Player::DescribeSaved(SavedMembers& members) {
  NullableText(members, "Id", Id);
  NullableText(members, "Language", Language);
  NullableText(members, "CharacterId", CharacterId);
  members.Member("GlobalInventory", GlobalInventory);
  members.Member("Settings", Settings);
  members.Member("StageData", StageData);
  members.Member("Session", Session);
  members.Member("SessionInventory", SessionInventory);
  members.Member("SaveTime", SaveTime);
  // Checked after the read, as SaveTime holds the loaded text only then.
  if (members.Reading() && !DateTime::IsDate(SaveTime)) {
    members.Reject("SaveTime", "is no date");
    SaveTime = DateTime::MinValue;
  }
  NullableText(members, "Version", Version);
  NullableText(members, "SystemLang", SystemLang);
  members.Member("MaxLevel", MaxLevel);
  members.Member("RunKit", RunKit);
}

}  // namespace GameModel::PlayerData
