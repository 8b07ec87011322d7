/*
 * Checks how records travel between objects, JSON text and the stored preferences. A record lists
 * its members in DescribeSaved, and the same list serves both writing and reading. A test saves an
 * object or plants raw text under the key Player and reads it back; when the record as a whole
 * cannot be used, the fallback itself is returned, so comparing pointers is enough. Text that was
 * wholly or partly unreadable is kept under a second key, so that a later save does not destroy
 * it.
 */
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Platform/Preferences.h"
#include "Support/EngineTest.h"
#include "Support/FullDisk.h"
#include "Utils/EngineUtils/Saves/DateTime.h"
#include "Utils/EngineUtils/Saves/PreferencesSaves.h"
#include "Utils/EngineUtils/Serialization/UDictionary.h"
#include "Utils/ReactiveProperty/Reactive.h"

namespace SaveSamples {

using namespace Utils::EngineUtils::Saves;
using Engine::Preferences;
using testing::ElementsAre;
using testing::Key;
using testing::Pair;
using Utils::EngineUtils::Serialization::UDictionary;

struct Trophy {
  void DescribeSaved(SavedMembers& members) { members.Member("Amount", Amount); }
  int Amount = 0;
};

struct Profile {
  void DescribeSaved(SavedMembers& members) {
    members.Member("Name", Name);
    // Without items, or with null there, the whole record counts as unreadable; the other members
    // may be absent.
    members.Required("items", Trophies);
    members.Member("Stages", Stages);
    members.Member("Volume", Volume);
    // Edition is a constant and the count below a temporary: neither could take a value back on
    // reading, so neither is written.
    members.Member("Edition", Edition);
    members.Member("Count", static_cast<int>(Trophies.size()));
  }
  std::optional<std::string> Name;
  UDictionary<std::string, std::shared_ptr<Trophy>> Trophies;
  UDictionary<int, bool> Stages{{0, true}, {1, false}};
  Utils::ReactiveProperty::Reactive<float> Volume{1};
  static constexpr int Edition = 2;  ///< Like the count, it must stay out of the text.
};

class SavesTest : public EngineTest {
 protected:
  std::shared_ptr<Profile> Read() { return saves.Read("Player", fallback).Result(); }
  std::shared_ptr<Profile> ReadText(const std::string& text) {
    Preferences::Get().Set("Player", text);
    return Read();
  }

  PreferencesSaves saves;
  const std::shared_ptr<Profile> fallback = std::make_shared<Profile>();
};

TEST_F(SavesTest, ARecordIsStoredCompactlyInTheOrderOfItsMembersAndReadBack) {
  Profile profile;
  profile.Trophies.Set("Gem", std::make_shared<Trophy>(Trophy{7}));
  profile.Volume.SetValue(0.1F);
  EXPECT_TRUE(saves.Update("Player", profile).Result());

  const std::string text = R"({"Name":null,"items":{"Gem":{"Amount":7}},)"
                           R"("Stages":{"0":true,"1":false},"Volume":{"value":0.1,"Value":0.1}})";
  EXPECT_EQ(Preferences().Find("Player"), text) << "as the next launch finds it";
  EXPECT_EQ(Serialize(Read()), text);
  EXPECT_THAT(warnings, ElementsAre("Saved Player:\n " + text, "Loaded Player:\n " + text));
  EXPECT_EQ(Serialize(1.F), "1.0");
}

TEST_F(SavesTest, ReadingFillsWhatTheConstructorMadeAndLeavesNoEmptyPointer) {
  const auto profile = ReadText(R"({"NAME":"Ann","Extra":[1],"Stages":{"2":true,"1":true},
      "items":{"Lost":null,"Gem":{"amount":1,"Amount":3.0}},"Volume":null})");
  ASSERT_NE(profile, fallback);
  // Names match whatever their case, and the unknown Extra is passed over.
  EXPECT_EQ(profile->Name, "Ann");
  // Read entries are laid over the default ones: 0 stays, 1 turns from false to true, 2 is added.
  EXPECT_THAT(profile->Stages, ElementsAre(Pair(0, true), Pair(1, true), Pair(2, true)));
  EXPECT_THAT(profile->Trophies, ElementsAre(Key("Gem")));
  // 3.0 has no fraction and so passes as a whole number.
  EXPECT_EQ(profile->Trophies.At("Gem")->Amount, 3);
  EXPECT_EQ(profile->Volume.Value(), 1);
}

TEST_F(SavesTest, NoRecordAndANullRecordGiveTheDefaultWithNothingToKeep) {
  EXPECT_EQ(Read(), fallback);
  EXPECT_EQ(warnings.size(), 2U);
  EXPECT_EQ(ReadText("null"), fallback);
  EXPECT_EQ(warnings.size(), 3U);
  // Neither read met any data worth keeping, so no copy was set aside.
  EXPECT_FALSE(Preferences::Get().Find("Player.unreadable-1"));
}

TEST_F(SavesTest, AnUnreadableRecordGivesTheDefaultAndOutlivesTheNextSave) {
  // Nesting 100000 deep would exhaust the call stack of a parser that recursed once per bracket.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  for (const std::string& text : std::vector<std::string>{
           "", R"({"items":{"Gem":{"Am)", "\x01\x02", "[]", "7", "{}", R"({"items":null})",
           R"({"items":{"Gem":{"Amount":1e999}}})", R"({"a":)" + deep + R"(,"items":{}})"}) {
    SCOPED_TRACE(text.substr(0, 60));
    // Clearing also removes the copy set aside in the round before, so each round finds its own
    // under number 1.
    EXPECT_TRUE(saves.Clear().Result());
    EXPECT_EQ(ReadText(text), fallback);
    EXPECT_TRUE(saves.Update("Player", fallback).Result());
    // The plain comparison keeps a failure from printing the long nested text.
    EXPECT_TRUE(Preferences().Find("Player.unreadable-1") == text);
  }
}

TEST_F(SavesTest, ADamagedMemberReadsAsMissingIsNamedAndTheWholeTextOutlivesTheNextSave) {
  struct Case {
    std::string text, damage, read;
  };
  const std::string fresh = R"("Stages":{"0":true,"1":false},"Volume":{"value":1.0,"Value":1.0}})";
  // Damage costs only the smallest part that can be left out. A bad Amount falls back to 0 inside
  // its trophy, whereas a trophy that is null or no object loses its entry, and the other entries
  // stay. The limits are those of the member's type: 2147483648 is one more than an int holds, and
  // 1e300 is too large for a float.
  for (
      const Case& c : {
          // Items of the wrong type read as an empty dictionary, unlike null items, which make the
          // whole record unreadable.
          Case{R"({"items":[]})", "items: expected an object",
               R"({"Name":null,"items":{},)" + fresh},
          {R"({"items":{},"Name":5})", "Name: expected a text",
           R"({"Name":null,"items":{},)" + fresh},
          {R"({"items":{},"Stages":{"x":true,"2":true}})",
           "Stages.x: the key 'x' is no whole number",
           R"({"Name":null,"items":{},"Stages":{"0":true,"1":false,"2":true},)"
           R"("Volume":{"value":1.0,"Value":1.0}})"},
          {R"({"items":{},"Volume":{"value":1e300,"Value":0.5}})",
           "Volume.value: 1e+300 is out of range",
           R"({"Name":null,"items":{},"Stages":{"0":true,"1":false},"Volume":{"value":0.5,"Value":0.5}})"},
          {R"({"items":{"Gem":{"Amount":2147483648},"Key":{"Amount":2}}})",
           "items.Gem.Amount: 2147483648 is out of range",
           R"({"Name":null,"items":{"Gem":{"Amount":0},"Key":{"Amount":2}},)" + fresh},
          {R"({"items":{"Gem":{"Amount":0.5}}})", "items.Gem.Amount: expected a whole number",
           R"({"Name":null,"items":{"Gem":{"Amount":0}},)" + fresh},
          {R"({"items":{"Gem":{"Amount":null}}})", "items.Gem.Amount: expected a number",
           R"({"Name":null,"items":{"Gem":{"Amount":0}},)" + fresh},
          {R"({"items":{"Gem":"many","Key":{"Amount":2}},"Name":"Ann"})",
           "items.Gem: expected an object",
           R"({"Name":"Ann","items":{"Key":{"Amount":2}},)" + fresh},
          {R"({"items":{"Gem":null,"Key":{"Amount":2}}})", "items.Gem: is null",
           R"({"Name":null,"items":{"Key":{"Amount":2}},)" + fresh},
          {R"({"items":{},"Stages":null})", "Stages: is null",
           R"({"Name":null,"items":{},)" + fresh},
          {R"({"items":{},"Volume":{"Value":0.5}})",
           "Volume.value: is missing, and another spelling stands in",
           R"({"Name":null,"items":{},"Stages":{"0":true,"1":false},"Volume":{"value":0.5,"Value":0.5}})"},
          {R"({"items":{},"Volume":{"value":null,"VALUE":0.5}})",
           "Volume.value: is missing, and another spelling stands in",
           R"({"Name":null,"items":{},"Stages":{"0":true,"1":false},"Volume":{"value":0.5,"Value":0.5}})"},
          {R"({"items":{},"Volume":{"value":null}})", "Volume: 'value' is required",
           R"({"Name":null,"items":{},)" + fresh},
      }) {
    SCOPED_TRACE(c.text);
    EXPECT_TRUE(saves.Clear().Result());
    // Drops earlier warnings, so that the match below can come only from this read.
    warnings.clear();
    const auto profile = ReadText(c.text);
    EXPECT_NE(profile, fallback);
    EXPECT_EQ(Serialize(profile), c.read);
    EXPECT_THAT(warnings, testing::Contains("A member of Player reads as missing: " + c.damage));
    EXPECT_TRUE(saves.Update("Player", profile).Result());
    EXPECT_TRUE(Preferences().Find("Player.unreadable-1") == c.text);
  }
}

TEST_F(SavesTest, ARecordThatCannotBeWrittenLeavesTheStoredOneAlone) {
  EXPECT_TRUE(saves.Create("Player", Trophy{1}).Result());
  // JSON has no NaN, so the attempt throws and the text from Create stays.
  EXPECT_THROW(saves.Update("Player", NAN).Forget(), JsonError);
  EXPECT_EQ(Preferences::Get().Find("Player"), R"({"Amount":1})");
  EXPECT_TRUE(saves.Delete("Player").Result());
  EXPECT_FALSE(Preferences().Find("Player"));
}

TEST_F(SavesTest, AWriteThatFailsSaysWhyUntilOneReachesTheStorage) {
  const auto draft = dataFolder.Path() / "preferences.json.new";
  // A directory under the draft's name keeps the draft file from being opened for writing.
  std::filesystem::create_directory(draft);
  EXPECT_FALSE(saves.Update("Player", Trophy{1}).Result());
  EXPECT_EQ(saves.LastWriteFailure(), WriteFailure::StorageRefused);
  std::filesystem::remove(draft);
  {
    // Lasts until the end of the block, so the final save below finds room again.
    const FullDisk full;
    EXPECT_FALSE(saves.Update("Player", Trophy{2}).Result());
    EXPECT_EQ(saves.LastWriteFailure(), WriteFailure::StorageFull);
  }
  // Two writes failed, but only one error is logged.
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Cannot save")));

  EXPECT_TRUE(saves.Update("Player", Trophy{3}).Result());
  EXPECT_EQ(saves.LastWriteFailure(), WriteFailure::None);
  EXPECT_EQ(Preferences().Find("Player"), R"({"Amount":3})");
}

TEST(DateTimeTest, NowIsAnIsoDateWithItsOffset) {
  // The pattern checks the shape alone, with seven decimals and a signed offset, not whether the
  // date exists.
  EXPECT_THAT(DateTime::Now(),
              testing::MatchesRegex("[0-9-]{10}T[0-9:]{8}\\.[0-9]{7}[+-][0-9]{2}:[0-9]{2}"));
}

}  // namespace SaveSamples
