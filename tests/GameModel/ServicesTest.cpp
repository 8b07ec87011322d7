/*
 * Checks the services around the game: translations, music and button sounds, objects that expire,
 * analytics and rewarded ads. The fixture collects every line sent through Reports, so a test can
 * tell what left the game without a real provider. Tasks and events are moved on by hand with Run,
 * RunFrames and Raise, which lets a test choose what comes first.
 */
#include "Engine/Canvas/Button.h"
#include "Engine/Core/Application.h"
#include "Engine/Services/Reports.h"
#include "GameModel/Services/Advertisment/AdsServiceWrapper.h"
#include "GameModel/Services/Advertisment/FakeAds.h"
#include "GameModel/Services/Advertisment/MediationAds.h"
#include "GameModel/Services/Analytics/AttributionAnalytics.h"
#include "GameModel/Services/Analytics/CompositeAnalytics.h"
#include "GameModel/Services/SoundEffects/AudioPlayer.h"
#include "GameModel/Services/SoundEffects/DestroyAfterDelay.h"
#include "Support/GameplayTest.h"
#include "Utils/LightweightDI/Injection.h"

namespace GameModel::Services {
namespace {

using namespace Engine;
using namespace testing;
using namespace Analytics;
using namespace SoundEffects;

class GameServicesTest : public GameplayTest {
 protected:
  // Empties the list as it returns it, so that each check sees only what was sent since the one
  // before.
  std::vector<std::string> TakeReports() { return std::exchange(reports, {}); }

  std::vector<std::string> reports;
  // Declared after reports, which therefore exists before the first line can arrive and is
  // destroyed after the subscription.
  Subscription listening =
      Reports::Get().Sent.Subscribe([this](std::string_view line) { reports.emplace_back(line); });
};

TEST_F(GameServicesTest, ATranslationFallsBackToEnglishAndThenToItsKey) {
  // An empty French text counts as none, so No falls back to English. Maybe has no text at all and
  // yields its key without a warning; only Huh, which is not in the table, is warned about.
  configs.Localization = {{"Yes", {{"English", "Yes!"}, {"French", "Oui"}}},
                          {"No", {{"English", "No!"}, {"French", ""}}},
                          {"Maybe", {{"English", std::nullopt}}}};
  player.Language = "French";
  for (const auto& [key, text] :
       {std::pair{"Yes", "Oui"}, {"No", "No!"}, {"Maybe", "Maybe"}, {"Huh", "Huh"}}) {
    EXPECT_EQ(localization.GetTranslation(key), text);
  }
  EXPECT_THAT(warnings, ElementsAre("Localization Key Huh not found in configs."));
}

TEST_F(GameServicesTest, AJingleEndsByItselfOrQuietlyWhenAnotherPieceStarts) {
  const SceneObject& object =
      Spawn("{AudioSource: {}, AudioPlayer: {audioMaps: {Menu: Menu, Win: Click}}}");
  auto& music = object.RequireComponent<AudioPlayer>();
  const auto& source = object.RequireComponent<AudioSource>();

  const Task<> whole = music.PlayOneShot(MusicType::Win);
  RunFrames();
  EXPECT_FALSE(whole.Done());
  Run(1);
  EXPECT_EQ(whole.Status(), TaskStatus::Succeeded);

  // Starting the loop ends this jingle early, and its task must still succeed, so that whoever
  // awaits it simply carries on.
  const Task<> cutShort = music.PlayOneShot(MusicType::Win);
  music.PlayLoop(MusicType::Menu);
  RunFrames();
  EXPECT_EQ(cutShort.Status(), TaskStatus::Succeeded);
  EXPECT_TRUE(source.IsPlaying() && source.Loop() && source.Clip().Name() == "Menu");

  // Combat1 has no entry in audioMaps; asking for it stops the music rather than leaving Menu
  // playing.
  music.PlayLoop(MusicType::Combat1);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(GameServicesTest, AButtonClicksAndATemporaryObjectLastsFromItsInit) {
  const Engine::Ref<SceneObject> object = Spawn(
      "{Button: {}, AudioSource: {clip: Click}, ButtonSound: {}, DestroyAfterDelay: {duration: "
      "1}}");
  object->RequireComponent<Button>().OnClick.Raise();
  EXPECT_TRUE(object->RequireComponent<AudioSource>().IsPlaying());

  // The second is counted from this call: the object is there after 0.9 and gone after 1.1, when
  // the Ref turns false.
  object->RequireComponent<DestroyAfterDelay>().Init();
  Run(0.9F);
  EXPECT_TRUE(object);
  Run(0.2F);
  EXPECT_FALSE(object);
}

TEST_F(GameServicesTest, AnalyticsReachesEachClassOfProviderOnceAndNeverFails) {
  CompositeAnalytics all;
  all.AddProvider(std::make_shared<MobileAnalyticsProvider>());
  // A second provider of the same class must not double the reports: "won" is expected once.
  all.AddProvider(std::make_shared<MobileAnalyticsProvider>());
  const std::vector<EventParam> parameters{{"level", "3"}};
  all.SendEvent("won", parameters);
  // The classes listed last are left out, so this event reaches nobody.
  all.SendEvent("unheard", parameters, {typeid(MobileAnalyticsProvider)});
  analytics.SendEvent("");
  EXPECT_THAT(TakeReports(), ElementsAre("analytics: won level=3"));
  EXPECT_THAT(infos, Contains("Sending: event with id: won\n"
                              R"(Params: [{"Name":"level","Value":"3"}])"
                              "\n"
                              R"(To: ["MobileAnalyticsProvider"])"));
  EXPECT_THAT(warnings, SizeIs(1));
}

TEST_F(GameServicesTest, AttributionConnectsAgainWhenTheProgramComesBack) {
  const auto& attribution =
      Spawn("AttributionAnalytics: {}").RequireComponent<AttributionAnalytics>();
  // True stands for pausing and false for coming back. Spawning and this pair together must give a
  // single connect, ahead of the event.
  Application::Get().PauseChanged.Raise(true);
  Application::Get().PauseChanged.Raise(false);
  attribution.SendEvent("reached", 4);
  EXPECT_THAT(TakeReports(), ElementsAre("attribution: opt in", "attribution: store GooglePlay",
                                         "attribution: connect", "attribution: event reached=4"));
}

TEST_F(GameServicesTest, TheFirstOfRewardClosingAndFailureAnswersARequestForAnAd) {
  using ::Services::Advertisement::MediationAds;
  // The dot makes the object itself the rewardedAd, since it carries that component too.
  const SceneObject& object = Spawn(R"(
MediationAds: {rewardedAd: .}
RewardedAd: {card: Card}
children: [{name: Card, active: false}])");
  auto& ad = object.RequireComponent<RewardedAd>();
  Advertisment::AdsServiceWrapper ads(object.RequireComponent<MediationAds>());
  Utils::LightweightDI::Resolve(ads);

  // A way for the ad to end, the answer the request must give, and how often the callback must
  // run.
  struct Case {
    const char* name;
    std::function<void()> happens;
    bool earned;
    int callbacks;
  };
  for (const Case& c : {
           // Closing answers false at once and for good, but a reward raised before the next frame
           // still runs the callback. That is why "rewarded too late" expects false together with
           // one call.
           Case{"watched", [&] { Run(4); }, true, 1},
           {"closed early", [&] { ad.Close(); }, false, 0},
           {"rewarded too late", [&] { ad.Close(), ad.Rewarded.Raise(); }, false, 1},
           {"failed", [&] { ad.FailedToLoad.Raise("no fill"); }, false, 0},
       }) {
    SCOPED_TRACE(c.name);
    int callbacks = 0;
    const Task<bool> request = ads.ShowRewarded("Revive", [&] { ++callbacks; });
    c.happens();
    // Lets the request finish and stop listening, so the reward raised next must change neither
    // the answer nor the count.
    RunFrames();
    ad.Rewarded.Raise();  // Somebody else's by now.
    EXPECT_EQ(request.Result(), c.earned);
    EXPECT_EQ(callbacks, c.callbacks);
    EXPECT_THAT(TakeReports(), Contains("analytics: rewardedAd_Revive"));
  }
  // Four cases leave one warning, that of the failed load; closing early is not worth one.
  EXPECT_THAT(warnings, ElementsAre("Failed to load Rewarded\nno fill"));

  // With no rewardedAd set, the failure is kept in the task and thrown when its Result is read.
  Advertisment::AdsServiceWrapper unset(Spawn("MediationAds: {}").RequireComponent<MediationAds>());
  EXPECT_THROW(Utils::LightweightDI::Resolve(unset).ShowRewarded("Revive", {}).Result(),
               MissingError);
}

// No frame is run here, so the callback must have been called and the task finished by the time
// ShowRewarded returns. An empty callback is accepted too.
TEST_F(GameServicesTest, FakeAdsRewardAtOnce) {
  Advertisment::FakeAds ads;
  bool rewarded = false;
  EXPECT_TRUE(ads.ShowRewarded("Revive", [&] { rewarded = true; }).Result());
  EXPECT_TRUE(rewarded);
  EXPECT_TRUE(ads.ShowRewarded("Revive", {}).Result());
}

}  // namespace
}  // namespace GameModel::Services
