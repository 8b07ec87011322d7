/*
 * Exercises the worker-side dependency check, the report log, the attribution key and the
 * placeholder ad through the engine's singletons. Outcomes arrive by three ways: a task's result,
 * the files in the data folder, and events that tests subscribe to before they trigger anything.
 * Time moves only when a test runs frames, apart from the real sleep on the worker.
 */
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Canvas/EventSystem.h"
#include "Engine/Input/Input.h"
#include "Engine/Services/Ads.h"
#include "Engine/Services/Analytics.h"
#include "Engine/Services/Attribution.h"
#include "Engine/Services/Reports.h"
#include "Support/EngineTest.h"

namespace {

using namespace Engine;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

using OutsideServicesTest = EngineTest;

TEST_F(OutsideServicesTest, TheDependencyCheckRunsOnAWorkerAndAlwaysEndsOnTheNextFrame) {
  std::thread::id worker;
  const Task<> check = AnalyticsSdk::Get().CheckDependencies([&](DependencyStatus) {
    // The sleep keeps the worker busy, so that the task is still unfinished when Done is asked
    // right after the call.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    worker = std::this_thread::get_id();
    throw std::runtime_error("unreadable");
  });
  EXPECT_FALSE(check.Done());

  RunFrames();
  // What the callback threw on the worker is kept in the task and comes out here, on the calling
  // thread.
  EXPECT_THROW(check.Result(), std::runtime_error);
  EXPECT_NE(worker, std::this_thread::get_id());
}

TEST_F(OutsideServicesTest, ReportsNeverOutgrowTwoSmallFiles) {
  // This sends 6.4 million characters, far more than the 2.2 million bytes that two files of the
  // greatest size can hold.
  for (int i = 0; i < 16; ++i) Reports::Get().Send("crash", std::string(400'000, 'x'));

  int files = 0;
  for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path())) {
    EXPECT_LE(file.file_size(), 1'100'000);
    ++files;
  }
  EXPECT_EQ(files, 2);
}

TEST_F(OutsideServicesTest, TheAttributionKeyIsCheckedButNeverShown) {
  std::vector<std::string> written;
  const Subscription listening =
      Reports::Get().Sent.Subscribe([&](std::string_view line) { written.emplace_back(line); });
  AttributionSdk::GetInstance("SECRET0123456789SECRET0123456789").Connect();
  try {
    AttributionSdk::GetInstance("SECRET");
  } catch (const std::invalid_argument& failure) {
    written.emplace_back(failure.what());
  }

  // The count matters because Each also holds for an empty list.
  EXPECT_EQ(written.size(), 2);
  EXPECT_THAT(written, Each(Not(HasSubstr("SECRET"))));
}

class PlaceholderAdTest : public EngineTest {
 protected:
  // The subscriptions must come before Present, or "shown" would go unheard.
  PlaceholderAdTest() {
    listening += ad.Shown.Subscribe([this] { heard += "shown "; });
    listening += ad.Rewarded.Subscribe([this] { heard += "rewarded "; });
    listening += ad.Closed.Subscribe([this] { heard += "closed"; });
    Time::SetScale(0);
    ad.Present();
  }

  RewardedAd& ad =
      Spawn("{template: PlaceholderAd, EventSystem: {}}").RequireComponent<RewardedAd>();
  Subscriptions listening;
  std::string heard;
};

TEST_F(PlaceholderAdTest, ItRewardsOnceAfterThreeSecondsEvenWhileTheGameIsPaused) {
  Run(2.9F);
  // Presenting an ad that is already up neither announces it again nor restarts its countdown: 2.9
  // + 0.2 s is enough.
  ad.Present();
  EXPECT_EQ(heard, "shown ");
  EXPECT_NE(GraphicRaycaster::Raycast({1, 1}), nullptr);

  Run(0.2F);
  EXPECT_EQ(heard, "shown rewarded closed");
  EXPECT_EQ(GraphicRaycaster::Raycast({1, 1}), nullptr);
}

TEST_F(PlaceholderAdTest, ItsCloseButtonTakesNoTouchForHalfASecondAndThenClosesItUnpaid) {
  const auto tapClose = [this] {
    Input::Get().FingerDown(0, GraphicRaycaster::ReachableRect(Object("CloseAdButton"))->Center());
    Input::Get().FingerUp(0);
    RunFrames();
  };
  // Up to 0.4 s after it came up.
  for (const float seconds : {0.F, 0.15F, 0.2F}) {
    Run(seconds);
    tapClose();
    EXPECT_TRUE(ad.IsShowing()) << "after " << seconds << " s more";
  }
  Run(0.1F);
  tapClose();
  // Waiting beyond the three seconds shows that closing cancelled the reward and did not just
  // precede it.
  Run(4);

  EXPECT_EQ(heard, "shown closed");
}

TEST_F(PlaceholderAdTest, AFailingRewardStillClosesIt) {
  // The fixture subscribed first, so "rewarded" is noted before this one throws.
  listening += ad.Rewarded.Subscribe([] { throw std::runtime_error("no such item"); });
  Run(4);

  EXPECT_EQ(heard, "shown rewarded closed");
  EXPECT_EQ(TakeErrors().size(), 1);
}

}  // namespace
