#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Task.h"
#include "GameModel/Services/Advertisment/IAds.h"

namespace GameModel::Services::Advertisment {

/// Shows nothing and grants every reward at once.
class FakeAds final : public IAds {
 public:
  void ShowBottomBanner() override;
  Engine::Task<bool> ShowRewarded(std::string id, std::function<void()> callback) override;
};

}  // namespace GameModel::Services::Advertisment
