/*
 * Plays the game from data folders whose preferences.json, or the record under its "Player" key,
 * is damaged in some way, and checks what survives, what is kept aside and what is logged. Each
 * case writes its own bytes while the game is closed, starts a run, walks the player a few steps
 * and then reads the store and the loaded data back. A copy of the whole file is looked for in
 * preferences.unreadable-1.json, a copy of the record alone under the key "Player.unreadable-1" of
 * the store. The last two tests turn to records that parse but hold absurd values, such as huge or
 * negative amounts.
 */
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Support/FullDisk.h"
#include "Support/GameTest.h"

namespace {

class DamagedSaveTest : public GameTest {
 protected:
  DamagedSaveTest() { UseLevels({TestLevels::LoneGuard, TestLevels::LoneGuard}); }

  /// Closes the game, and leaves nothing else in its data folder.
  void WriteStore(const std::string& bytes) {
    // The game goes first, so that whatever it may still write while closing is wiped along with
    // the folder. The tests look for the suffix "-1" in each turn of their loops, so no copy from
    // the turn before may remain either.
    driver.reset();
    std::filesystem::remove_all(dataFolder.Path());
    std::filesystem::create_directory(dataFolder.Path());
    // Binary mode keeps NUL bytes and line ends as they are. The stream is a temporary, so the
    // file is flushed and closed at the end of this statement, before the game can open it.
    std::ofstream(dataFolder.Path() / "preferences.json", std::ios::binary) << bytes;
  }

  /// From a data folder that holds nothing else, until the player has walked a few steps.
  void PlayFromStore(const std::string& bytes) {
    WriteStore(bytes);
    StartRun();
    const Engine::Vec3 start = Playtest::PositionOf(PlayerActor());
    driver->SetKey("W", true);
    driver->Wait(0.5F);
    driver->SetKey("W", false);
    // Walking with W raises z, so this shows that the run takes input, not merely that a level has
    // loaded.
    EXPECT_GT(Playtest::PositionOf(PlayerActor()).z, start.z);
    // Damage may be logged as a warning, but an error on the way fails the test.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }

  // Wraps the text as a JSON string, so that the store itself stays well formed and only the
  // record inside is damaged. dump() escapes quotes and control characters but throws on bytes
  // that are no UTF-8, so such text can't go through here.
  void PlayFromRecord(const std::string& text) {
    PlayFromStore(nlohmann::json{{"Player", text}}.dump());
  }

  // Reads the file anew at each call and throws if it is no JSON, so a call also checks that the
  // game has left a readable store behind.
  nlohmann::json Store() const { return nlohmann::json::parse(ReadDataFile("preferences.json")); }

  /// What a record of `Progress` keeps once a run has begun: the volume and the kit unless they
  /// were damaged.
  static void ExpectProgress(float volume = 0.4F, int medKits = 2) {
    auto& player = Data().Player;
    EXPECT_EQ(player.Gems()->Amount(), 777);
    // A missing entry counts as closed, so a status that was lost fails here.
    EXPECT_TRUE(player.StageData.StageStatus.ValueOr(1, false)) << "the Desert open";
    EXPECT_FLOAT_EQ(player.Settings.MasterVolume.Value(), volume);
    // The record stores the kit under RunKit; once the run has begun it is counted in the
    // session's inventory.
    EXPECT_EQ(player.SessionInventory.GetItem("MedKit")->Amount(), medKits);
  }

  /// 777 gems, the Desert open, the volume at 0.4 and two med kits carried.
  static constexpr std::string_view Progress =
      R"({"GlobalInventory":{"items":{"Gem":{"Amount":777},"Pistol":{"Amount":1}}},)"
      R"("Settings":{"MasterVolume":{"value":0.4,"Value":0.4}},)"
      R"("StageData":{"StageStatus":{"0":true,"1":true}},"SaveTime":"2027-01-04T22:00:00+01:00",)"
      R"("RunKit":{"items":{"MedKit":{"Amount":2}}}})";

  // Puts 100,000 openings before a single 1 and as many closing characters after it, as in [[[1]]]
  // for a depth of three. The result is well-formed JSON whose only trouble is its depth: a parser
  // that calls itself for each level could run out of stack.
  static std::string Nested(const std::string& open, char close) {
    constexpr int Depth = 100'000;
    std::string text;
    for (int level = 0; level < Depth; ++level) text += open;
    return text + '1' + std::string(Depth, close);
  }
};

// The stores are empty, cut off within a string, binary, nested too deeply in two ways, and a
// number beyond the range of a double. The binary one is given its length of 7, since a string
// made from the literal alone would end at the leading NUL.
TEST_F(DamagedSaveTest, AStoreThatCannotBeReadIsKeptAsideAndTheGameIsPlayed) {
  for (const std::string& bytes :
       {std::string(), std::string(R"({"Player": "{\"Charac)"), std::string("\0\xff\x89PNG\0", 7),
        Nested("[", ']'), Nested(R"({"Player":)", '}'), std::string(R"({"Player": 1e999})")}) {
    SCOPED_TRACE(bytes.substr(0, 30));
    PlayFromStore(bytes);
    EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() / "preferences.unreadable-1.json"));
    // Compared within EXPECT_TRUE, so that a mismatch doesn't print both sides: the nested arrays
    // alone take 200,001 bytes.
    EXPECT_TRUE(ReadDataFile("preferences.unreadable-1.json") == bytes);
    EXPECT_TRUE(Store().contains("Player"));
  }
}

// Here the store is sound and the record is not. Some of the texts are no JSON at all; others
// parse but hold the wrong kind of value, such as an array for the whole record, a number for a
// name, or 1e30 for an amount.
TEST_F(DamagedSaveTest, ARecordThatCannotBeReadOrOnlyInPartIsKeptAsideAndTheGameIsPlayed) {
  for (const std::string& text :
       {std::string(), std::string(R"({"GlobalInventory": {"items": {"Gem": {"Amo)"),
        std::string("\0\x01\x7f", 3), Nested(R"({"Session":)", '}'), std::string("[]"),
        std::string(R"({"CharacterId": 7, "GlobalInventory": "all", "MaxLevel": {}})"),
        std::string(R"({"GlobalInventory": {"items": {"Gem": {"Amount": 1e30}}}})")}) {
    SCOPED_TRACE(text.substr(0, 30));
    PlayFromRecord(text);
    // For a key that is missing, operator[] gives null on this temporary copy, so a record that
    // wasn't kept fails the comparison instead of throwing.
    EXPECT_TRUE(Store()["Player.unreadable-1"] == text);
  }
}

TEST_F(DamagedSaveTest, OneDamagedValueIsNamedAndKeptAsideAndTheRestOfTheProgressLoads) {
  std::vector<std::string> warnings;
  // The list is declared before the listener and so is destroyed after it, which keeps the
  // captured reference valid for as long as the listener lives.
  const Engine::LogListener listening([&](Engine::LogLevel level, std::string_view message) {
    if (level == Engine::LogLevel::Warning) warnings.emplace_back(message);
  });
  struct Case {
    const char *member, *damage;
  };
  // Each pointer leads to a member that the record below holds, so the damage replaces a sound
  // value and adds nothing new.
  for (const Case c : {Case{"/MaxLevel", R"("7")"},
                       {"/Settings/MasterVolume", R"("loud")"},
                       {"/Session", "[]"},
                       {"/StageData/StageStatus/2", R"("yes")"},
                       {"/GlobalInventory/items/Pistol/Amount", R"("1")"},
                       {"/GlobalInventory/items/Ninja/ItemId", "5"},
                       {"/RunKit/items/MedKit", "[]"}}) {
    SCOPED_TRACE(c.member);
    // An ordered_json keeps the members as written here, where plain json would sort them by name.
    auto record = nlohmann::ordered_json::parse(R"({"CharacterId": "Ninja",
        "GlobalInventory": {"items": {"Gem": {"Amount": 500}, "Ninja": {"ItemId": "Ninja", "Amount": 1},
                                      "Pistol": {"Amount": 1}}},
        "Settings": {"MasterVolume": {"value": 0.0, "Value": 0.0}},
        "StageData": {"StageStatus": {"1": true, "2": false}},
        "Session": {"CurrentLevel": 1}, "MaxLevel": 7, "RunKit": {"items": {"MedKit": {"Amount": 1}}}})");
    // The damage is parsed, not assigned as text: "7" in quotes puts a string where a number
    // belongs, and 5 a number where a string belongs.
    record[nlohmann::json::json_pointer(c.member)] = nlohmann::json::parse(c.damage);
    const std::string text = record.dump();
    // The listener hears every case, so without this a warning from an earlier one could pass for
    // this one's.
    warnings.clear();
    PlayFromRecord(text);

    auto& player = Data().Player;
    EXPECT_EQ(player.Gems()->Amount(), 500);
    EXPECT_EQ(player.CharacterId, "Ninja");
    EXPECT_TRUE(player.StageData.StageStatus.ValueOr(1, false));
    // Turns the pointer into the path that the warning prints: "/StageData/StageStatus/2" loses
    // its first slash and becomes "StageData.StageStatus.2".
    std::string path = std::string(c.member).substr(1);
    std::ranges::replace(path, '/', '.');
    // The colon ends the path, so a warning about "Session.CurrentLevel" would not do for
    // "Session".
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("reads as missing: " + path + ":")));
    EXPECT_TRUE(Store()["Player.unreadable-1"] == text);
  }
}

TEST_F(DamagedSaveTest, ADamagedPartOfTheSaveCostsOnlyThatPart) {
  std::vector<std::string> warnings;
  const Engine::LogListener listening([&](Engine::LogLevel level, std::string_view message) {
    if (level == Engine::LogLevel::Warning) warnings.emplace_back(message);
  });
  struct Case {
    std::string_view sound, damaged;
    const char* named;  ///< In a warning.
    float volume;
    int medKits;
    bool inFile = false;  ///< The damage is done to the file's bytes rather than to the record.
  };
  // The volume is stored twice, as "value" and "Value": while "Value" stands, 0.4 survives the
  // loss of the other, and with neither usable the volume is 1. A RunKit without usable items
  // leaves 0 med kits, while damage elsewhere leaves the 2.
  for (const Case& c : {
           Case{R"("RunKit":{"items":{"MedKit":{"Amount":2}}})", R"("RunKit":{})",
                "reads as missing: RunKit: 'items' is required", 0.4F, 0},
           {R"("RunKit":{"items":{"MedKit":{"Amount":2}}})", R"("RunKit":{"items":null})",
            "reads as missing: RunKit:", 0.4F, 0},
           {R"("SaveTime")", R"("SessionInventory":{},"SaveTime")",
            "reads as missing: SessionInventory:", 0.4F, 2},
           {R"({"value":0.4,"Value":0.4})", R"({"Value":0.4})",
            "reads as missing: Settings.MasterVolume.value:", 0.4F, 2},
           {R"({"value":0.4,"Value":0.4})", R"({"value":null,"Value":0.4})",
            "reads as missing: Settings.MasterVolume.value:", 0.4F, 2},
           {R"({"value":0.4,"Value":0.4})", R"({"value":null})",
            "reads as missing: Settings.MasterVolume:", 1, 2},
           {R"("Settings":{"MasterVolume":{"value":0.4,"Value":0.4}})", R"("Settings":null)",
            "reads as missing: Settings: is null", 1, 2},
           {"22:00:00", "22:00:\xC3", "no UTF-8", 0.4F, 2, true},
           {"22:00:00", R"(22:00:\ud800)", "Player is mended: halves of surrogate pairs", 0.4F, 2},
       }) {
    SCOPED_TRACE(c.damaged);
    std::string text(Progress);
    // The sound text must occur in the record, as replace() throws when find() comes back with
    // npos.
    if (!c.inFile) text.replace(text.find(c.sound), c.sound.size(), c.damaged);
    std::string bytes = nlohmann::json{{"Player", text}}.dump();
    // Done after dump(), which would throw on the lone byte 0xC3: it opens a two-byte UTF-8
    // sequence, but a plus sign follows. The text looked for holds no quotes, so it reads the same
    // in the escaped record.
    if (c.inFile) bytes.replace(bytes.find(c.sound), c.sound.size(), c.damaged);
    warnings.clear();
    PlayFromStore(bytes);

    ExpectProgress(c.volume, c.medKits);
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr(c.named)));
    if (c.inFile) {
      EXPECT_TRUE(ReadDataFile("preferences.unreadable-1.json") == bytes);
    } else {
      EXPECT_TRUE(Store()["Player.unreadable-1"] == text);
    }
  }
}

TEST_F(DamagedSaveTest, StrayTextOrAnOddMemberOfTheStoreCostsNothing) {
  const std::string record(Progress);
  const std::string sound = nlohmann::json{{"Player", record}}.dump();
  for (const std::string& bytes :
       {sound + "\n}garbage", sound + sound, nlohmann::json{{"Player", record + " ]"}}.dump(),
        nlohmann::json{{"Junk", 5}, {"Player", record}}.dump()}) {
    // Stray text comes at the end, so the trace starts ten characters before the length of the
    // sound store.
    SCOPED_TRACE(bytes.substr(sound.size() - 10));
    PlayFromStore(bytes);
    ExpectProgress();
    // Either copy will do, as it depends on where the stray text is. Only the third case has a
    // record that ends in " ]"; the others can pass by the file alone.
    EXPECT_TRUE(ReadDataFile("preferences.unreadable-1.json") == bytes ||
                Store()["Player.unreadable-1"] == record + " ]");
  }
}

TEST_F(DamagedSaveTest, AFileKeptAsideOnAFullDiskLosesNothing) {
  const std::string bytes = nlohmann::json{{"Junk", 5}, {"Player", Progress}}.dump();
  WriteStore(bytes);
  {
    // The game is both opened and closed within this scope, so that what it writes on closing
    // meets the full disk too.
    const FullDisk full;
    Launch();
    driver.reset();
  }
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Cannot save")));
  // With room again, the progress must load from the file that the first launch could not replace,
  // and the copy must be there afterwards.
  StartRun();
  ExpectProgress();
  EXPECT_TRUE(ReadDataFile("preferences.unreadable-1.json") == bytes);
}

TEST_F(DamagedSaveTest, NoValueInASaveHandsOutWhatWasNeverPaid) {
  struct Case {
    const char *items, *members;
    std::string character;
    std::vector<std::pair<const char*, int>> carried;
  };
  // Amounts are cut to what may be carried: 2147483647 grenades become 5, and 9 Miniguns become 1.
  // A Disguise that stands only in the kit gives 0, and the kit's 9 gems leave the 500 as they
  // are. A character who is not owned, or owned with an amount of 0, gives way to another.
  for (
      const Case& c : {
          Case{R"("Commando": {"Amount": 1})",
               R"("RunKit": {"items": {"FragGrenade": {"Amount": 2147483647}}})",
               "Commando",
               {{"FragGrenade", 5}}},
          {R"("Commando": {"Amount": 1})",
           R"("RunKit": {"items": {"Disguise": {"Amount": 1}, "Gem": {"Amount": 9}, "MedKit": {"Amount": 2}}})",
           "Commando",
           {{"Disguise", 0}, {"Gem", 500}, {"MedKit", 2}}},
          {R"("Commando": {"Amount": 1}, "MedKit": {"Amount": 2147483647}, "Minigun": {"Amount": 9})",
           R"("RunKit": {"items": {"MedKit": {"Amount": 2147483647}}})",
           "Commando",
           {{"MedKit", 5}, {"Minigun", 1}}},
          {R"("Commando": {"Amount": 1})", R"("CharacterId": "Ninja")", "Commando", {}},
          {R"("Sheriff": {"Amount": 1})", R"("CharacterId": "Ninja")", "Sheriff", {}},
          {R"("Ninja": {"Amount": 0})", R"("CharacterId": "Ninja")", "Commando", {}},
      }) {
    SCOPED_TRACE(c.members);
    // fmt turns each doubled brace into a single one; the two plain pairs take the items and the
    // members.
    PlayFromRecord(fmt::format(
        R"({{"GlobalInventory": {{"items": {{"Gem": {{"Amount": 500}}, "Pistol": {{"Amount": 1}}, {}}}}}, {}}})",
        c.items, c.members));
    auto& player = Data().Player;
    EXPECT_EQ(player.CharacterId, c.character);
    // The last case lists no Commando at all, so he must have been given to the player as well as
    // chosen.
    EXPECT_GT(player.GlobalInventory.GetItem(c.character)->Amount(), 0);
    for (const auto& [item, amount] : c.carried) {
      EXPECT_EQ(player.SessionInventory.GetItem(item)->Amount(), amount) << item;
    }
    // A sum that wrapped round past 2147483647 would show up as a negative amount.
    for (const auto& item : player.SessionInventory.Items())
      EXPECT_GE(item->Amount(), 0) << item->ItemId;
  }
}

TEST_F(DamagedSaveTest, NonsenseInAReadableRecordCostsNoGems) {
  struct Case {
    const char *items, *members;
  };
  for (const Case c : {
           Case{R"("Pistol": null, "": {}, "None": {"Amount": 2}, "Wings": {"Amount": 9})",
                R"("CharacterId": "Nobody", "Language": "Klingon", "Settings": null)"},
           {R"("Coin": {"Amount": 2147483647}, "HeartsMeta": {"Amount": 2147483647},
               "HealthMeta-1": {"Amount": 3}, "MedKit": {"Amount": -2147483648})",
            R"("CharacterId": "Turret", "MaxLevel": 2147483647,
               "Settings": {"MasterVolume": {"value": 3e38}},
               "Session": {"CurrentLevel": -5, "PendingLevel": 2147483647, "CurrentStage": 99,
                           "Hearts": -2147483648, "GeneratedLevels": {"1": "Atlantis"}})"},
           {R"("Minigun": {"Amount": 9}, "Shotgun": {"Amount": 1}, "Magnum": {"Amount": 1},
               "Pistol": {"Amount": 1}, "DroneGun": {"Amount": 1}, "Bullet": {"Amount": 1},
               "MedKit": {"Amount": 2147483647}, "Drone": {"Amount": 1}, "SentryDrone": {"Amount": 1},
               "FragGrenade": {"Amount": 1}, "StealthBox": {"Amount": 1})",
            R"("CharacterId": "Outlaw", "MaxLevel": -2147483648,
               "StageData": {"StageStatus": {"0": false, "-3": true, "2147483647": true}},
               "SessionInventory": {"items": {"Ghost": {"Amount": 1}, "Coin": null}})"},
       }) {
    SCOPED_TRACE(c.members);
    PlayFromRecord(
        fmt::format(R"({{"GlobalInventory": {{"items": {{"Gem": {{"Amount": 500}}, {}}}}}, {}}})",
                    c.items, c.members));
    // The run is played until it is won, so that level numbers, weapons and stages that make no
    // sense are met in play and not only on loading.
    PlayUntil("WinScreen");
    // A win may add gems, hence at least the 500 of the record.
    EXPECT_GE(Data().Player.Gems()->Amount(), 500);
  }
}

}  // namespace
