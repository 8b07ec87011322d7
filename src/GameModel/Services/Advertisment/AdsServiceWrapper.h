#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Task.h"
#include "Engine/Data/MemberTable.h"
#include "GameModel/Services/Advertisment/IAds.h"
#include "Utils/LightweightDI/Implements.h"

namespace GameModel::Services::Analytics {
class MobileAnalyticsProvider;
}

namespace GameModel::Services::Advertisment {

/// The `IAds` that the game uses: it reports each request, whichever adapter then serves it.
class AdsServiceWrapper final : public IAds {
 public:
  using Interfaces = Utils::LightweightDI::Implements<IAds>;

  /// The adapter must last as long as requests are made.
  explicit AdsServiceWrapper(IAds& adapter) : ads(adapter) {}

  void ShowBottomBanner() override { ads.ShowBottomBanner(); }
  Engine::Task<bool> ShowRewarded(std::string id, std::function<void()> callback) override;

  void Describe(Engine::MemberTable& members) { members.Inject("analytics", analytics); }

 private:
  IAds& ads;
  Engine::Injected<Analytics::MobileAnalyticsProvider> analytics;
};

}  // namespace GameModel::Services::Advertisment
