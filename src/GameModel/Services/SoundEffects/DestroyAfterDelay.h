#pragma once

#include "Engine/Scene/Component.h"

namespace GameModel::Services::SoundEffects {

/// Removes a temporary object. Without a call of `Init` it does so on its first frame.
class DestroyAfterDelay final : public Engine::Component {
 public:
  void Init() { timer = Duration; }
  void Describe(Engine::MemberTable& members) override;

  /// In seconds of game time.
  float Duration = 0;

 private:
  void OnFrame() override;

  float timer = 0;
};

}  // namespace GameModel::Services::SoundEffects
