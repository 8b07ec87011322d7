#include <filesystem>
#include <set>

#include "Engine/Data/Resources.h"
#include "Support/EngineTest.h"

namespace {

using ResourceNamesTest = EngineTest;

// A resource is found by its bare name, so the second file of a name would never be read.
TEST_F(ResourceNamesTest, NoTwoFilesOfAKindShareAName) {
  const std::filesystem::path shipped = Engine::Resources::Roots().front();
  for (const char* kind : {"animations", "models", "scenes", "sounds", "tables", "templates"}) {
    std::set<std::filesystem::path> names;
    for (const auto& file : std::filesystem::recursive_directory_iterator(shipped / kind)) {
      if (file.is_directory()) continue;
      EXPECT_TRUE(names.insert(file.path().stem()).second) << file.path();
    }
  }
}

}  // namespace
