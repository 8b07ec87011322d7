/*
 * Checks what launching the game makes of a save, and that the audio mixer follows the volume
 * setting. The save tests build JSON text, put it in the preferences, launch, and then look at the
 * player's data. The mixer test writes no save: it changes the setting and reads the result in
 * decibels.
 */
#include <fmt/format.h>

#include <string_view>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Platform/Preferences.h"
#include "Support/RulesTest.h"

namespace {

using namespace Engine;

class LoadGameTest : public RulesTest {
 protected:
  // The items go between the braces of an object, so callers join Item() results with commas, and
  // an empty string makes an empty inventory. Doubled braces are literal ones to fmt.
  void LaunchFrom(std::string_view character, std::string_view items) {
    Preferences::Get().Set(
        "Player",
        fmt::format(R"({{"CharacterId":"{}","MaxLevel":3,"GlobalInventory":{{"items":{{{}}}}}}})",
                    character, items));
    Launch();
  }

  static std::string Item(std::string_view id, int amount) {
    return fmt::format(R"("{0}":{{"ItemId":"{0}","Amount":{1}}})", id, amount);
  }

  int Owned(std::string_view id) { return player.GlobalInventory.GetItem(id)->Amount(); }
};

TEST_F(LoadGameTest, AnEmptyInventoryIsRefilledFromTheStarterAndTheRestKept) {
  LaunchFrom("Veteran", "");
  EXPECT_EQ(Owned("Gem"), 30);
  // The starter's inventory holds no veteran, so the starter's character plays.
  EXPECT_EQ(player.CharacterId, "Hero");
  EXPECT_EQ(player.MaxLevel, 3);
  EXPECT_EQ(player.SystemLang, "English");
}

TEST_F(LoadGameTest, ACharacterThatCannotBePlayedOrIsNotOwnedFallsBackToTheStarters) {
  for (const char* character : {"Nobody", "", "Guard", "Pistol", "Veteran"}) {
    LaunchFrom(character, Item("Gem", 777));
    EXPECT_EQ(player.CharacterId, "Hero") << character;
    // The save holds nothing but gems, so the launch itself has to add the character.
    EXPECT_EQ(Owned("Hero"), 1);
    EXPECT_EQ(Saved()->Gems()->Amount(), 777);
  }
}

TEST_F(LoadGameTest, AbsurdAmountsAndUnknownItemsStillLeaveAGameToPlay) {
  LaunchFrom("Hero",
             fmt::format(R"({},{},{},{},"Lost":null)", Item("Gem", -5), Item("HeartsMeta", 99),
                         Item("DamageUpgrade", 1), Item("Moon", 1)));
  // An amount below zero counts as none: -5 becomes 0.
  EXPECT_EQ(Owned("Gem"), 0);
  EXPECT_EQ(HeroLoadout().CurrentWeaponId, "Pistol");
  commands.StartGame->Execute();
  EXPECT_EQ(session.Hearts, 2);
}

TEST_F(LoadGameTest, TheMixerFollowsTheVolumeFromTheStart) {
  player.Settings.MasterVolume.SetValue(0.5F);
  Spawn("{name: Mix, InjectComponent: {}, AudioMixer: {}, SettingsController: {audioMixer: .}}");
  RunFrames();
  // The expected value is the natural logarithm of the volume: ln 0.5 is about -0.693.
  EXPECT_NEAR(Get<AudioMixer>("Mix").GetFloat("Volume"), -0.693, 1e-3);

  // Silence has no finite logarithm, so -80 is the floor, and volumes beyond either end give the
  // same as 0 or 1.
  for (const auto& [volume, decibels] : {std::pair(0.F, -80.F), {7.F, 0.F}, {-1.F, -80.F}}) {
    player.Settings.MasterVolume.SetValue(volume);
    EXPECT_EQ(Get<AudioMixer>("Mix").GetFloat("Volume"), decibels) << volume;
  }
}

}  // namespace
