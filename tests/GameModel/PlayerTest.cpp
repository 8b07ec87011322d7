/*
 * Checks how a Player is read from and written to JSON, how it is copied and reset, and how its
 * inventories change and announce it. The save tests share one sample text, and Deserialize
 * returns a list with a line for each value it could not use. To test damage, they spoil one
 * member of the sample, remove a member from a second copy, and expect both to load into the same
 * Player. Players are compared by their serialized text, which covers what is saved and nothing
 * else.
 */
#include "GameModel/PlayerData/Player.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "Support/EngineTest.h"
#include "Utils/EngineUtils/Saves/SavedMembers.h"

namespace GameModel::PlayerData {
namespace {

using namespace testing;
using namespace Utils::EngineUtils::Saves;
using PlayerRecordTest = EngineTest;

/// As the game wrote it before it kept the kit of a run.
constexpr std::string_view SaveWithoutKit =
    R"({"Id":"StarterPlayer","Language":"French","CharacterId":"Ninja",)"
    R"("GlobalInventory":{"items":{"Ninja":{"ItemId":"Ninja","Amount":1},)"
    R"("Gem":{"ItemId":"Gem","Amount":42}}},)"
    R"("Settings":{"MasterVolume":{"value":0.0,"Value":0.0}},)"
    R"("StageData":{"StageStatus":{"0":true,"1":true,"2":false}},)"
    R"("Session":{"CurrentLevel":3,"PendingLevel":4,"CurrentStage":2,)"
    R"("GeneratedLevels":{"1":"Desert01","2":"Desert03"},"Hearts":2,"PendingHearts":1},)"
    R"("SessionInventory":{"items":{"Coin":{"ItemId":"Coin","Amount":0}}},)"
    R"("SaveTime":"2026-03-14T09:26:53.5897932+01:00","Version":"1.0.0","SystemLang":null,)"
    R"("MaxLevel":7})";

// Inserts the kit just before the last brace of the save, hence size() - 1. Doubled braces are
// literal ones to fmt, so an empty kit adds ,"RunKit":{"items":{}} as the last member.
std::string WithKit(std::string_view kit) {
  std::string save(SaveWithoutKit);
  return save.insert(save.size() - 1, fmt::format(R"(,"RunKit":{{"items":{{{}}}}})", kit));
}

const std::string Save = WithKit(R"("MedKit":{"ItemId":"MedKit","Amount":2})");

// The comparison is of whole texts, so the order of members and the form of numbers and dates must
// survive the round trip too. The older save comes back with an empty RunKit added.
TEST_F(PlayerRecordTest, ASaveIsWrittenBackMemberForMemberAndAnOlderOneLoadsWithNoKit) {
  Player saved;
  Deserialize(Save, saved);
  EXPECT_EQ(Serialize(saved), Save);

  Player older;
  Deserialize(SaveWithoutKit, older);
  EXPECT_EQ(Serialize(older), WithKit(""));
}

TEST_F(PlayerRecordTest, ADamagedSaveIsRefusedOnlyWhenItIsNoObjectAndOtherwiseTidied) {
  Player player;
  EXPECT_THROW(Deserialize("[]", player), JsonError);

  // Gem has no ItemId and takes it from its key, its amount of -5 becomes 0, and the null entry is
  // dropped.
  Deserialize(R"({"GlobalInventory":{"items":{"Gem":{"Amount":-5},"Hole":null}}})", player);
  EXPECT_EQ(Serialize(player.GlobalInventory), R"({"items":{"Gem":{"ItemId":"Gem","Amount":0}}})");
}

TEST_F(PlayerRecordTest, AMissingOrNullRequiredMemberCostsOnlyTheMemberAroundIt) {
  using Json = nlohmann::ordered_json;
  // One way to spoil the save, with the place the report must name and the member whose absence
  // must give the same Player.
  struct Case {
    const char* member;
    std::optional<Json> damage;  ///< None: the member is taken out.
    const char* named;
    const char* costs;  ///< What reads as missing; null when another member stands in.
  };
  for (const Case& c : {
           // Without its items the whole RunKit is given up, so the report names RunKit and the
           // result equals a save without it. Only this first entry spells out Case, because the
           // type of the list is deduced from it.
           Case{"/RunKit/items", std::nullopt, "RunKit", "/RunKit"},
           {"/RunKit/items", nullptr, "RunKit", "/RunKit"},
           {"/GlobalInventory/items", nullptr, "GlobalInventory", "/GlobalInventory"},
           {"/SessionInventory/items", std::nullopt, "SessionInventory", "/SessionInventory"},
           {"/Settings/MasterVolume/value", std::nullopt, "Settings.MasterVolume.value", nullptr},
           {"/Settings/MasterVolume/value", nullptr, "Settings.MasterVolume.value", nullptr},
           {"/Settings/MasterVolume", Json{{"Value", nullptr}}, "Settings.MasterVolume",
            "/Settings/MasterVolume"},
           {"/Settings", nullptr, "Settings", "/Settings"},
           {"/Session", nullptr, "Session", "/Session"},
           {"/SaveTime", "2026-03-14T09:\uFFFD", "SaveTime", "/SaveTime"},
           {"/SaveTime", nullptr, "SaveTime", "/SaveTime"},
       }) {
    SCOPED_TRACE(fmt::format("{} = {}", c.member, c.damage ? c.damage->dump() : "nothing"));
    const Json::json_pointer member(c.member);
    Json damaged = Json::parse(Save);
    if (c.damage) {
      damaged[member] = *c.damage;
    } else {
      // Erasing needs the parent and the key: /RunKit/items is split into /RunKit and items, and
      // for /SaveTime the parent is the root.
      damaged[member.parent_pointer()].erase(member.back());
    }
    Json missing = Json::parse(Save);
    // With no cost the comparison is with the untouched save: when the volume loses "value",
    // "Value" still supplies the same 0.0.
    if (c.costs) {
      const Json::json_pointer cost(c.costs);
      missing[cost.parent_pointer()].erase(cost.back());
    }

    Player read;
    // Exactly one report is allowed. The colon ends the path, so a report on
    // Settings.MasterVolume.value cannot pass for one on Settings.MasterVolume.
    EXPECT_THAT(Deserialize(damaged.dump(), read),
                ElementsAre(StartsWith(c.named + std::string(": "))));
    Player fresh;
    Deserialize(missing.dump(), fresh);
    EXPECT_EQ(Serialize(read), Serialize(fresh));
  }
}

TEST_F(PlayerRecordTest, OneDamagedValueReadsAsMissingIsNamedAndTheRestLoads) {
  using Json = nlohmann::ordered_json;
  struct Case {
    const char* member;
    // In braces, a list of name and value pairs becomes a JSON object and a list of plain strings
    // an array, so GeneratedLevels below is given an array in place of its object.
    Json damage;
  };
  for (const Case& c : {
           // Values are not converted: the text "42" is refused where the number 42 belongs.
           // Further down, 1e10 is refused for MaxLevel, being beyond the range of a 32-bit int.
           Case{"/GlobalInventory/items/Gem/Amount", "42"},
           {"/GlobalInventory/items/Gem/Amount", -5},
           {"/GlobalInventory/items/Gem", Json::array()},
           {"/GlobalInventory/items/Ninja/ItemId", 5},
           {"/SessionInventory/items/Coin/Amount", "0"},
           {"/RunKit/items/MedKit/Amount", 2.5},
           {"/CharacterId", 7},
           {"/Id", Json::object()},
           {"/Language", Json::array()},
           {"/Settings", Json::array()},
           {"/Settings/MasterVolume", "loud"},
           {"/Settings/MasterVolume", {{"value", 3.0}, {"Value", 3.0}}},
           {"/Settings/MasterVolume/Value", "0"},
           {"/StageData/StageStatus/1", "yes"},
           {"/StageData/StageStatus", Json::array()},
           {"/Session", Json::array()},
           {"/Session/CurrentLevel", "3"},
           {"/Session/Hearts", nullptr},
           {"/Session/GeneratedLevels", {"Desert01", "Desert03"}},
           {"/SaveTime", 5},
           {"/MaxLevel", "7"},
           {"/MaxLevel", 1e10},
       }) {
    SCOPED_TRACE(fmt::format("{} = {}", c.member, c.damage.dump()));
    const Json::json_pointer member(c.member);
    Json damaged = Json::parse(Save);
    damaged[member] = c.damage;
    Json missing = Json::parse(Save);
    missing[member.parent_pointer()].erase(member.back());

    Player read;
    const auto damages = Deserialize(damaged.dump(), read);
    // Turns the pointer into the form used in reports: /GlobalInventory/items/Gem/Amount becomes
    // GlobalInventory.items.Gem.Amount.
    std::string path = std::string(c.member).substr(1);
    std::ranges::replace(path, '/', '.');
    EXPECT_THAT(damages, ElementsAre(StartsWith(path + ": ")));
    Player fresh;
    // A member that is simply absent is no damage, so this load must report nothing.
    EXPECT_THAT(Deserialize(missing.dump(), fresh), IsEmpty());
    EXPECT_EQ(Serialize(read), Serialize(fresh));
  }
}

TEST_F(PlayerRecordTest, CopyingTakesTheProgressButNotTheSessionAndSharesNothing) {
  Player saved;
  Deserialize(Save, saved);
  Player live;
  int changes = 0;
  // Subscribed before the copy, so the single change counted at the end shows that CopyFrom keeps
  // the listener and does not set it off.
  const auto listening =
      live.GlobalInventory.ItemAmountChanged.Subscribe([&](auto&) { ++changes; });

  live.CopyFrom(saved);
  // The saved language is French, yet the copy stays English. Of the session only the two level
  // numbers come across, while stage 2 reads as 1 and the hearts as 0.
  EXPECT_EQ(live.Language, "English");
  EXPECT_EQ(live.RunKit.GetItem("MedKit")->Amount(), 2);
  EXPECT_EQ(live.Settings.MasterVolume, 0.F);
  EXPECT_EQ(Serialize(live.Session),
            R"({"CurrentLevel":3,"PendingLevel":4,"CurrentStage":1,"GeneratedLevels":{},)"
            R"("Hearts":0,"PendingHearts":0})");

  // 42 gems and 8 more make 50. These edits to the copy would show in the last check if the two
  // players shared an item or the stage table.
  live.GlobalInventory.AddItem("Gem", 8);
  live.StageData.StageStatus[2] = true;
  EXPECT_EQ(live.Gems()->Amount(), 50);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Serialize(saved), Save);
}

TEST_F(PlayerRecordTest, ResettingASessionKeepsOnlyItsStage) {
  Player player;
  Deserialize(Save, player);
  player.Session.RandomizeSeed();
  EXPECT_NE(player.Session.Seed(), 0);
  player.Session.Reset();
  EXPECT_EQ(player.Session.Seed(), 0);
  EXPECT_EQ(Serialize(player.Session),
            R"({"CurrentLevel":1,"PendingLevel":1,"CurrentStage":2,"GeneratedLevels":{},)"
            R"("Hearts":0,"PendingHearts":0})");
  // The reset emptied GeneratedLevels, so level 1 no longer has an id to return.
  EXPECT_THROW(player.Session.CurrentLevelId(), Engine::MissingError);
}

// Each change is written as old>new by the item, followed by "! " from the bag, so the text also
// proves that the item speaks first.
TEST_F(PlayerRecordTest, AnInventoryAnnouncesItsChanges) {
  Inventory bag;
  const auto coins = bag.GetItem("Coin");
  std::string heard;
  Engine::Subscriptions listening;
  listening += coins->AmountChanged.Subscribe(
      [&](auto change) { heard += fmt::format("{}>{}", change.Prev, change.Next); });
  listening += bag.ItemAmountChanged.Subscribe([&](auto&) { heard += "! "; });
  listening += bag.OnCleared.Subscribe([&] { heard += "cleared"; });

  bag.SetItem("Coin", 2);
  bag.SetItem("Coin", 2);
  bag.AddItem("Coin", 0);
  // Removing 3 of 2 coins does nothing and is not heard; the next removal still starts from 2.
  // Clear then takes the last coin to 0 before it announces itself, and the amount set afterwards
  // reaches none of these listeners.
  bag.RemoveItem("Coin", 3);
  bag.RemoveItem("Coin", 1);
  bag.Clear();
  bag.GetItem("Coin")->SetAmount(9);
  EXPECT_EQ(heard, "0>2! 2>2! 2>1! 1>0! cleared");
}

TEST_F(PlayerRecordTest, AnInventoryKeepsNoInvalidIdAndNeverWrapsAround) {
  Inventory bag;
  bag.AddItem("None", 1);
  EXPECT_THAT(bag.Items(), IsEmpty());
  EXPECT_THAT(warnings, ElementsAre("Trying to add invalid itemId to Inventory"));

  constexpr int Most = std::numeric_limits<int>::max();
  bag.AddItem("Gem", Most);
  // One more than the largest int would overflow; the amount must stay at the maximum instead.
  bag.AddItem("Gem", 1);
  EXPECT_TRUE(bag.HasItem(InventoryItem("Gem", Most)));
}

}  // namespace
}  // namespace GameModel::PlayerData
