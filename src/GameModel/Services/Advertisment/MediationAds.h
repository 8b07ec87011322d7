#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Task.h"
#include "Engine/Scene/Component.h"
#include "Engine/Services/Ads.h"
#include "GameModel/Services/Advertisment/IAds.h"

namespace Services::Advertisement {

/// Turns the notifications of the advertisement service into one answer, yes or no.
class MediationAds final : public Engine::Component,
                           public GameModel::Services::Advertisment::IAds {
 public:
  void ShowBottomBanner() override;
  /// The first of reward, closing and failure decides. It fails only when it has no `rewardedAd`.
  Engine::Task<bool> ShowRewarded(std::string id, std::function<void()> callback) override;

  static std::shared_ptr<Engine::AdManager> GetAdManager();
  /// Null until it has started.
  const std::shared_ptr<Engine::AdManager>& Manager() const { return manager; }

  void Describe(Engine::MemberTable& members) override;

 private:
  void OnStart() override { manager = GetAdManager(); }

  Engine::Ref<Engine::RewardedAd> rewardedAd;
  Engine::Ref<Engine::BannerAd> bannerAdObject;
  std::shared_ptr<Engine::AdManager> manager;
};

}  // namespace Services::Advertisement
