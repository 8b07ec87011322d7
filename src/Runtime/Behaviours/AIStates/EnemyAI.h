#pragma once

#include <string>
#include <string_view>

#include "Runtime/Behaviours/AIStates/Gunner/EnemyBlackboard.h"
#include "Runtime/Behaviours/AIStates/ProfiledAI.h"

namespace Runtime::Behaviours {

/// Makes its actor a guard. Its senses run on real time, ten to twenty times a second, so neither
/// slow motion nor a pause dulls them; each guard has a rate of its own, which spreads the work.
class EnemyAI final : public AIStates::ProfiledAI {
 public:
  EnemyAI();

  void OnApply() override;
  std::string ToString() const override;

  /// Its senses are not due for another step yet.
  bool Updated() const;

  AIStates::Gunner::EnemyBlackboard Blackboard;

 private:
  void Update();
  void OnEffect(std::string_view effectId);

  float lastUpdateTime = 0;  ///< In unscaled time.
  float updateRate;          ///< Seconds between two steps.
};

}  // namespace Runtime::Behaviours
