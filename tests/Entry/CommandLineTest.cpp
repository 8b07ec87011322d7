/*
 * Parses argument lists as the program would get them. Parse returns an exit code when the program
 * should end, and nothing when it should go on with the options stored in the object.
 */
#include "Entry/CommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

namespace {

TEST(CommandLineTest, AWrongOptionPrintsTheUsageAndFails) {
  for (const char* option : {"--colour", "--size=540", "--size=1x1", "--assets=no/such/folder"}) {
    SCOPED_TRACE(option);
    // Each option gets a parser of its own, so no case inherits values from another.
    Entry::CommandLine commandLine("hushfire", "A game.");
    const std::array arguments{"hushfire", option};
    testing::internal::CaptureStderr();
    EXPECT_EQ(commandLine.Parse(arguments.size(), arguments.data()), 2);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Usage: hushfire"));
  }
}

TEST(CommandLineTest, SoundOptionsLetTheProgramRun) {
  Entry::CommandLine commandLine("hushfire", "A game.");
  const std::array arguments{"hushfire", "--size", "720x1680", "--data-dir", "saves"};
  EXPECT_EQ(commandLine.Parse(arguments.size(), arguments.data()), std::nullopt);
  EXPECT_EQ(commandLine.Size, glm::ivec2(720, 1680));
  EXPECT_EQ(commandLine.Game.DataFolder, "saves");
}

}  // namespace
