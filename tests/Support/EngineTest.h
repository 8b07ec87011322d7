#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Platform/TemporaryFolder.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/World.h"

using Engine::TemporaryFolder;

/// A fresh world over the shipped assets, with an empty data folder. The test fails if an error is
/// logged that it does not take.
class EngineTest : public testing::Test {
 protected:
  static constexpr float FrameTime = 1.F / 60;

  EngineTest();
  ~EngineTest() override;

  /// Ends the world while the members of derived fixtures, their services for one, still exist.
  void TearDown() override { world.reset(); }

  /// Adds or overrides a resource: `WriteAsset("templates/Crate.yaml", "...")`.
  void WriteAsset(std::string_view path, std::string_view text);
  /// Loads a scene from its text, and returns its root.
  Engine::SceneObject& LoadScene(std::string_view yaml, std::string_view name = "TestScene");
  /// Makes an object from its text.
  static Engine::SceneObject& Spawn(std::string_view yaml, Engine::SceneObject* parent = nullptr);
  /// The object of any scene whose path ends so. Throws when there is none.
  static Engine::SceneObject& Object(std::string_view pathEnd);
  template <class T>
  static T& Get(std::string_view pathEnd) {
    return Object(pathEnd).RequireComponent<T>();
  }

  void RunFrames(int count = 1);
  void Run(float seconds);
  /// False when the time runs out first.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds);

  /// The errors and exceptions logged since the last call.
  std::vector<std::string> TakeErrors();

  TemporaryFolder assetFolder;
  TemporaryFolder dataFolder;
  std::vector<std::string> infos;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
  Engine::LogListener listener;
  std::optional<Engine::World> world;
};

/// Matches a vector: `EXPECT_THAT(position, IsNear(Vec3(1, 0, 2), 0.01F))`.
MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

namespace glm {
template <length_t N>
void PrintTo(const vec<N, float>& vector, std::ostream* out) {
  for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
  *out << ")";
}
}  // namespace glm
