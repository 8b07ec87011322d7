/*
 * Runs the real window loop on made-up SDL events and checks what reaches the input, the pause
 * state, the frame rate and the screen's size. Play starts a script beside the loop and quits the
 * application when the script ends. Events go into SDL's queue and are handled by the loop, so
 * scripts wait for the next frame between pushing something and checking it. SDL counts from the
 * top left and the engine from the bottom left, which is why expected heights are turned over.
 * Most tests use an offscreen surface; the fullscreen one opens a window on a display server of
 * its own.
 */
#include "Engine/Platform/Window.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Surface.h"
#include "Support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

/// A display server of its own, with no window manager, for as long as it lives.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const std::string& screen) {
    // The server picks a free display number itself and writes it into this pipe, so that tests
    // running side by side need not agree on one.
    int ready[2];
    if (pipe(ready) != 0) throw std::runtime_error("No pipe");
    const std::string readyFile = std::to_string(ready[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 2 is the server's error output, which would clutter that of the tests.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const char* arguments[] = {"Xvfb",      "-displayfd", readyFile.c_str(),
                               "-screen",   "0",          screen.c_str(),
                               "-nolisten", "tcp",        nullptr};
    const int failure = posix_spawnp(&server, "Xvfb", &actions, nullptr,
                                     const_cast<char* const*>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The server has its own copy of this end. Were ours left open, the read below would wait
    // forever for a server that died, instead of seeing the end of the pipe.
    close(ready[1]);
    // The server writes its display's number once it takes clients.
    std::string number;
    char letter = 0;
    while (failure == 0 && read(ready[0], &letter, 1) == 1 && letter != '\n') number += letter;
    close(ready[0]);
    if (failure != 0 || number.empty()) throw std::runtime_error("Xvfb did not start");
    // Copied before setenv, which may invalidate the pointer.
    if (const char* old = std::getenv("DISPLAY")) previous = old;
    setenv("DISPLAY", (":" + number).c_str(), 1);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  ~VirtualDisplay() {
    if (previous) {
      setenv("DISPLAY", previous->c_str(), 1);
    } else {
      unsetenv("DISPLAY");
    }
    // The server is ended and then waited for, so that no dead process remains.
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
  }

 private:
  pid_t server = 0;
  std::optional<std::string> previous;
};

class WindowTest : public EngineTest {
 protected:
  explicit WindowTest(std::unique_ptr<Surface> opened = Surface::OpenOffscreen())
      : surface(std::move(opened)) {}

  /// Runs the real loop until the script ends.
  void Play(const Task<>& script) {
    // Starts the script without waiting for it: its remaining parts run inside the loop on the
    // next line.
    QuitAfter(script).Forget();
    Window(*surface).Run(*world);
  }

  // Takes the task by value, so the coroutine keeps it for as long as it waits.
  static Task<> QuitAfter(Task<> script) {
    co_await script;
    Application::Get().Quit();
  }

  // Takes the event by value, so callers can build it in place; SDL copies it into its queue.
  static void Push(SDL_Event event) { SDL_PushEvent(&event); }
  static void PushWindow(Uint8 what) { Push({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }
  // SDL gives a finger's place as a fraction of the window, from 0 to 1, and not in pixels.
  static void PushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
    Push({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y}});
  }
  // `mouse` says which device clicked. SDL_TOUCH_MOUSEID marks the clicks that SDL makes up from
  // touches.
  static void PushClick(Uint32 mouse) {
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN,
                     .which = mouse,
                     .button = SDL_BUTTON_LEFT,
                     .state = SDL_PRESSED}});
  }

  /// Presses and lifts the mouse and then a finger at a point of the window, counted from its top
  /// left, as SDL reports them.
  Task<> PressBoth(Vec2 point) const {
    // A finger's fraction must be taken of the size that SDL reports now, as tests resize the
    // window between presses. At 1920 wide, x = 960 becomes 0.5.
    glm::ivec2 believed;
    SDL_GetWindowSize(surface->Window(), &believed.x, &believed.y);
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      Push({.button = {.type = type,
                       .button = SDL_BUTTON_LEFT,
                       .state = type == SDL_MOUSEBUTTONDOWN ? Uint8(SDL_PRESSED) : Uint8(0),
                       .x = RoundToInt(point.x),
                       .y = RoundToInt(point.y)}});
      co_await NextFrame();
    }
    const Vec2 fraction = point / Vec2(believed);
    PushFinger(SDL_FINGERDOWN, 1, fraction.x, fraction.y);
    co_await NextFrame();
    PushFinger(SDL_FINGERUP, 1, fraction.x, fraction.y);
    co_await NextFrame();
  }

  /// Where each finger came down, in the order of their landing.
  std::vector<Vec2> landings;
  // Declared after the list that its callback fills, so it is cancelled before the list is gone.
  const Subscription recording = Input::Get().Touched.Subscribe([this](const Touch& touch) {
    if (touch.Phase == TouchPhase::Down) landings.push_back(touch.Position);
  });
  std::unique_ptr<Surface> surface;
};

/// Set up before the window, and taken down after it.
struct OnVirtualDisplay {
  VirtualDisplay display{"1920x1080x24"};
};

/// A real window on a display of 1920 x 1080, which asked to fill it.
class FullscreenWindowTest : public OnVirtualDisplay, public WindowTest {
 protected:
  // Bases are built in the order in which they are listed, so DISPLAY already names the new server
  // when OpenWindow runs. The other order would open the window on whatever display was set
  // before.
  FullscreenWindowTest()
      : WindowTest(Surface::OpenWindow(
            {.Title = "Test", .Width = 540, .Height = 960, .Fullscreen = true})) {}
};

TEST_F(WindowTest, EveryDeviceFeedsTheInputUntilTheFocusIsLost) {
  std::vector<Touch> landed;
  Input& input = Input::Get();
  const Subscription recording = input.Touched.Subscribe([&](const Touch& touch) {
    if (touch.Phase == TouchPhase::Down) landed.push_back(touch);
  });
  const auto script = [&]() -> Task<> {
    // Four presses, of which three may land: the click that SDL made up from a touch would repeat
    // the finger. The second finger's number does not fit into 32 bits.
    PushFinger(SDL_FINGERDOWN, 0, 0.25F, 0.25F);
    PushClick(SDL_TOUCH_MOUSEID);
    PushFinger(SDL_FINGERDOWN, SDL_FingerID{1} << 40, 1, 1);
    PushClick(0);
    // SDL reports a stick pushed up as negative, while Move must answer with y = 1.
    Push({.caxis = {.type = SDL_CONTROLLERAXISMOTION,
                    .axis = SDL_CONTROLLER_AXIS_LEFTY,
                    .value = -32768}});
    Push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {SDL_SCANCODE_LSHIFT}}});
    co_await NextFrame();
    EXPECT_THAT(input.FindAction("Move")->Vector(), IsNear(Vec2(0, 1), 0.001F));
    EXPECT_EQ(input.FindAction("Walk")->Value(), 1);

    // Key, stick and click are still held here. Losing the focus must let go of all of them, since
    // their releases may never arrive.
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    co_await NextFrame();
  };
  Play(script());

  ASSERT_EQ(landed.size(), 3);
  // A quarter from the top is three quarters from the bottom.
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
    // The frame count may have grown by one at most, however long the pause took.
    if (!paused) {
      EXPECT_LE(Time::FrameCount(), minimisedAt + 1);
      return Application::Get().Quit();
    }
    minimisedAt = Time::FrameCount();
    // A script could not bring the window back, as no frames run meanwhile, so another thread
    // pushes the event. The jthread joins by itself when the test ends.
    restorer = std::jthread([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      PushWindow(SDL_WINDOWEVENT_RESTORED);
    });
  });

  // Queued before the loop starts, so the loop meets it early on.
  PushWindow(SDL_WINDOWEVENT_MINIMIZED);
  Window(*surface).Run(*world);
  EXPECT_THAT(pauses, ElementsAre(true, false));
}

TEST_F(WindowTest, FramesComeNoFasterThanTheTargetRate) {
  // Ten frames of 20 milliseconds make 200. There is no upper limit, as a busy machine may take
  // longer.
  Application::Get().TargetFrameRate = 50;
  const auto script = []() -> Task<> {
    for (int frame = 0; frame < 10; ++frame) co_await NextFrame();
  };
  const auto start = std::chrono::steady_clock::now();
  Play(script());

  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
}

TEST_F(WindowTest, TheMouseAndFingersOfAWideWindowLandInItsColumn) {
  // `window` is a point as SDL counts it, `screen` the same point within the column. The left edge
  // (656, 1079) becomes 656 - 656 = 0 and 1080 - 1079 = 1. Presses beside the column are passed on
  // too: 200 - 656 = -456.
  struct Case {
    const char* where;
    Vec2 window, screen;
  };
  // At 1920 x 1080, the column is 608 wide, from 656 to 1264; at 2560 x 1080, from 976 to 1584.
  const Case wide[] = {{"centre", {960, 540}, {304, 540}},
                       {"left edge", {656, 1079}, {0, 1}},
                       {"right edge", {1263, 0}, {607, 1080}},
                       {"beside on the left", {200, 300}, {-456, 780}},
                       {"beside on the right", {1800, 540}, {1144, 540}}};
  const Case resized[] = {{"centre after a resize", {1280, 540}, {304, 540}},
                          {"left edge after a resize", {976, 540}, {0, 540}},
                          {"beside after a resize", {500, 540}, {-476, 540}}};
  Application& application = Application::Get();
  // Width divided by height: 1080 * 9 / 16 = 607.5, which is rounded to 608.
  application.WideWindowShape = 9.F / 16;
  SDL_SetWindowSize(surface->Window(), 1920, 1080);

  std::vector<Vec2> expected;
  const auto script = [&]() -> Task<> {
    co_await NextFrame();
    EXPECT_EQ(application.ScreenSize, Vec2(608, 1080));
    for (const Case& c : wide) {
      co_await PressBoth(c.window);
      // Twice, once for the mouse and once for the finger, which must land on the same point.
      expected.insert(expected.end(), 2, c.screen);
    }
    SDL_SetWindowSize(surface->Window(), 2560, 1080);
    // The loop needs a frame to notice the new size before presses are converted with it.
    co_await NextFrame();
    EXPECT_EQ(application.ScreenOrigin, Vec2(976, 0));
    for (const Case& c : resized) {
      co_await PressBoth(c.window);
      expected.insert(expected.end(), 2, c.screen);
    }
  };
  Play(script());

  ASSERT_EQ(landings.size(), expected.size());
  for (size_t press = 0; press < expected.size(); ++press) {
    // Two presses belong to each case, and `wide` has five cases. Press 10 is thus the mouse in
    // resized[0]; a case added to `wide` changes the 5.
    const auto& c = press / 2 < std::size(wide) ? wide[press / 2] : resized[press / 2 - 5];
    EXPECT_THAT(landings[press], IsNear(expected[press], 0.01F))
        << c.where << (press % 2 == 0 ? ", by the mouse" : ", by a finger");
  }
}

TEST_F(FullscreenWindowTest, TheScreenFitsTheWindowThatTheSystemGaveAndNotTheOneAskedFor) {
  Application& application = Application::Get();
  application.WideWindowShape = 9.F / 16;
  const auto script = [&]() -> Task<> {
    // With no window manager, nobody grants the fullscreen, and the window keeps its size.
    co_await NextFrame();
    EXPECT_EQ(application.WindowSize, Vec2(540, 960));
    EXPECT_EQ(application.ScreenSize, Vec2(540, 960));
    EXPECT_EQ(application.ScreenOrigin, Vec2(0));
    co_await PressBoth({270, 480});

    // Withdraws the wish for fullscreen, so that the new size applies to an ordinary window.
    SDL_SetWindowFullscreen(surface->Window(), 0);
    SDL_SetWindowSize(surface->Window(), 1600, 900);
    // A display server applies a resize in its own time, so one frame might not be enough.
    co_await Delay(0.5F);
    EXPECT_EQ(application.WindowSize, Vec2(1600, 900));
    // 900 * 9 / 16 = 506.25 becomes 506, and the column starts at (1600 - 506) / 2 = 547. The
    // press at 800 therefore lands at 253.
    EXPECT_EQ(application.ScreenSize, Vec2(506, 900));
    co_await PressBoth({800, 450});
  };
  Play(script());

  EXPECT_THAT(landings,
              ElementsAre(Vec2(270, 480), Vec2(270, 480), Vec2(253, 450), Vec2(253, 450)));
}

}  // namespace
