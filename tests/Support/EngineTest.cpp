/*
 * Gives tests a world that they step by hand, along with temporary folders for assets and data.
 * Log messages are sorted by level into lists, and any error still there at the end fails the
 * test. Assets are written as files and then laid over the shipped ones, and time moves only
 * through RunFrames.
 */
#include "Support/EngineTest.h"

#include <fmt/format.h>

#include <fstream>

#include "Engine/Core/Application.h"
#include "Engine/Data/Resources.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/Template.h"

using namespace Engine;

// The listener is declared before the world, so it also hears what the world logs while it is
// being made.
EngineTest::EngineTest()
    : listener([this](LogLevel level, std::string_view message) {
        auto& kept = level == LogLevel::Info      ? infos
                     : level == LogLevel::Warning ? warnings
                                                  : errors;
        kept.emplace_back(message);
      }),
      world(std::in_place) {
  Log::ShowErrorsOnTerminal(false);
  Application::Get().DataFolder = dataFolder.Path();
}

// TearDown has ended the world by now, so errors from its end count too.
EngineTest::~EngineTest() { EXPECT_THAT(errors, testing::IsEmpty()); }

void EngineTest::WriteAsset(std::string_view path, std::string_view text) {
  const auto file = assetFolder.Path() / path;
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // used.
  std::ofstream(file, std::ios::binary) << text;
  Resources::Override(assetFolder.Path());
}

SceneObject& EngineTest::LoadScene(std::string_view yaml, std::string_view name) {
  WriteAsset(fmt::format("scenes/{}.yaml", name), yaml);
  return Scenes::Load(name);
}

SceneObject& EngineTest::Spawn(std::string_view yaml, SceneObject* parent) {
  return Template::FromData(Data::Parse(yaml, "Spawned.yaml")).Instantiate(parent);
}

SceneObject& EngineTest::Object(std::string_view pathEnd) {
  SceneObject* object = Scenes::FindObject(pathEnd);
  if (!object) ThrowMissing("object", pathEnd);
  return *object;
}

void EngineTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) world->RunFrame(FrameTime);
}

// Whole frames only: 0.9 seconds make 54.
void EngineTest::Run(float seconds) { RunFrames(RoundToInt(seconds / FrameTime)); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is checked before the first frame and once more after the last.
  for (int left = RoundToInt(seconds / FrameTime); !condition(); --left) {
    if (left == 0) return false;
    RunFrames();
  }
  return true;
}

std::vector<std::string> EngineTest::TakeErrors() { return std::exchange(errors, {}); }
