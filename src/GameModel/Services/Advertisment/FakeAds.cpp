/*
 * Logs each request and answers a rewarded one with yes, without waiting.
 */
#include "GameModel/Services/Advertisment/FakeAds.h"

#include "Engine/Core/Log.h"

namespace GameModel::Services::Advertisment {

void FakeAds::ShowBottomBanner() { Engine::Log::Info("Fake bottom banner showed"); }

Engine::Task<bool> FakeAds::ShowRewarded(std::string /*id*/, std::function<void()> callback) {
  Engine::Log::Info("Fake rewarded showed");
  // Calling an empty std::function would throw std::bad_function_call.
  if (callback) callback();
  co_return true;
}

}  // namespace GameModel::Services::Advertisment
