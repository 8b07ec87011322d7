/*
 * Reports a rewarded request to analytics, then passes it to the adapter and returns the adapter's
 * answer.
 */
#include "GameModel/Services/Advertisment/AdsServiceWrapper.h"

#include <utility>

#include "GameModel/Services/Analytics/MobileAnalyticsProvider.h"

namespace GameModel::Services::Advertisment {

Engine::Task<bool> AdsServiceWrapper::ShowRewarded(std::string id, std::function<void()> callback) {
  // Comes first because id is moved away below.
  analytics->SendEvent("rewardedAd_" + id);
  const auto request = ads.ShowRewarded(std::move(id), std::move(callback));
  co_return co_await request;
}

}  // namespace GameModel::Services::Advertisment
