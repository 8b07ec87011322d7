#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Task.h"

namespace GameModel::Services::Advertisment {

enum class AdsShowResult { Skip, Finished, Error };

class IAds {
 public:
  virtual void ShowBottomBanner() = 0;
  /// Shows an advertisement for the placement `id` and answers whether the reward was earned. The
  /// callback, which may be empty, runs when it is earned, before the answer.
  virtual Engine::Task<bool> ShowRewarded(std::string id, std::function<void()> callback) = 0;

 protected:
  ~IAds() = default;
};

}  // namespace GameModel::Services::Advertisment
