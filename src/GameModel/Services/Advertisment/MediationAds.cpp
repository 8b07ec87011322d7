/*
 * Waits for one rewarded advertisement by turning its events into a single task result.
 * ShowRewarded subscribes to the events, presents the advertisement and then awaits the result
 * that a handler sets. The first result stands, since later calls of TrySetResult change nothing.
 */
#include "GameModel/Services/Advertisment/MediationAds.h"

#include <fmt/format.h>

#include <exception>
#include <string_view>

#include "Engine/Scene/Scene.h"

namespace Services::Advertisement {

using namespace Engine;

void MediationAds::Describe(MemberTable& members) {
  members.Field("rewardedAd", rewardedAd);
  members.Field("bannerAdObject", bannerAdObject);
}

void MediationAds::ShowBottomBanner() { Log::Warning("No Banner to show"); }

std::shared_ptr<AdManager> MediationAds::GetAdManager() {
  return AdManager::NewBuilder().WithCompletionListener([] {}).Build();
}

Task<bool> MediationAds::ShowRewarded(std::string /*id*/, std::function<void()> callback) {
  const CompletionSource<bool> answer;
  const auto refuse = [&](std::string_view step, std::string_view message) {
    Log::Warning(fmt::format("Failed to {} Rewarded\n{}", step, message));
    answer.TrySetResult(false);
  };

  // The handlers refer to locals of this coroutine and must not be called once it has ended;
  // declared after answer, this is destroyed before it.
  Subscriptions handlers;
  handlers += rewardedAd->Closed.Subscribe([&] { answer.TrySetResult(false); });
  handlers += rewardedAd->Shown.Subscribe([] { Log::Info("Rewarded Ad Shown"); });
  handlers += rewardedAd->FailedToShow.Subscribe([&](auto message) { refuse("show", message); });
  handlers += rewardedAd->FailedToLoad.Subscribe([&](auto message) { refuse("load", message); });
  handlers += rewardedAd->Rewarded.Subscribe([&] {
    // Runs before the answer is set, so the reward is granted by the time the caller goes on.
    if (callback) callback();
    answer.TrySetResult(true);
  });

  // No event may follow a Present that throws, so the answer is set in the handler below, or the
  // await might never end.
  try {
    Log::Info("Starting Rewarded");
    rewardedAd->Present();
  } catch (const std::exception& failure) {
    Log::Exception(failure);
    answer.TrySetResult(false);
  }
  co_return co_await answer.GetTask();
}

}  // namespace Services::Advertisement
