#include "Engine/Platform/Window.h"

#include <SDL.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Surface.h"
#include "Support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

class WindowTest : public EngineTest {
 protected:
  /// Runs the real loop until the script ends.
  void Play(const Task<>& script) {
    QuitAfter(script).Forget();
    Window(*surface).Run(*world);
  }

  static Task<> QuitAfter(Task<> script) {
    co_await script;
    Application::Get().Quit();
  }

  static void Push(SDL_Event event) { SDL_PushEvent(&event); }
  static void PushWindow(Uint8 what) { Push({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }
  static void PushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
    Push({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y}});
  }
  static void PushClick(Uint32 mouse) {
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN,
                     .which = mouse,
                     .button = SDL_BUTTON_LEFT,
                     .state = SDL_PRESSED}});
  }

  std::unique_ptr<Surface> surface = Surface::OpenOffscreen();
};

TEST_F(WindowTest, EveryDeviceFeedsTheInputUntilTheFocusIsLost) {
  std::vector<Touch> landed;
  Input& input = Input::Get();
  const Subscription recording = input.Touched.Subscribe([&](const Touch& touch) {
    if (touch.Phase == TouchPhase::Down) landed.push_back(touch);
  });
  const auto script = [&]() -> Task<> {
    PushFinger(SDL_FINGERDOWN, 0, 0.25F, 0.25F);
    PushClick(SDL_TOUCH_MOUSEID);
    PushFinger(SDL_FINGERDOWN, SDL_FingerID{1} << 40, 1, 1);
    PushClick(0);
    Push({.caxis = {.type = SDL_CONTROLLERAXISMOTION,
                    .axis = SDL_CONTROLLER_AXIS_LEFTY,
                    .value = -32768}});
    Push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {SDL_SCANCODE_LSHIFT}}});
    co_await NextFrame();
    EXPECT_THAT(input.FindAction("Move")->Vector(), IsNear(Vec2(0, 1), 0.001F));
    EXPECT_EQ(input.FindAction("Walk")->Value(), 1);

    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    co_await NextFrame();
  };
  Play(script());

  ASSERT_EQ(landed.size(), 3);
  EXPECT_EQ(landed[0].Position, Vec2(0.25F, 0.75F) * Application::Get().ScreenSize);
  EXPECT_EQ(landed[2].Finger, 0);
  for (const char* action : {"Click", "Move", "Walk"}) {
    EXPECT_EQ(input.FindAction(action)->Vector(), Vec2(0)) << action;
  }
}

TEST_F(WindowTest, TheWorldStandsStillWhileMinimised) {
  std::vector<bool> pauses;
  std::jthread restorer;
  std::int64_t minimisedAt = 0;
  const Subscription watching = Application::Get().PauseChanged.Subscribe([&](bool paused) {
    pauses.push_back(paused);
    if (!paused) {
      EXPECT_LE(Time::FrameCount(), minimisedAt + 1);
      return Application::Get().Quit();
    }
    minimisedAt = Time::FrameCount();
    restorer = std::jthread([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      PushWindow(SDL_WINDOWEVENT_RESTORED);
    });
  });

  PushWindow(SDL_WINDOWEVENT_MINIMIZED);
  Window(*surface).Run(*world);
  EXPECT_THAT(pauses, ElementsAre(true, false));
}

TEST_F(WindowTest, FramesComeNoFasterThanTheTargetRate) {
  Application::Get().TargetFrameRate = 50;
  const auto script = []() -> Task<> {
    for (int frame = 0; frame < 10; ++frame) co_await NextFrame();
  };
  const auto start = std::chrono::steady_clock::now();
  Play(script());

  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
}

}  // namespace
