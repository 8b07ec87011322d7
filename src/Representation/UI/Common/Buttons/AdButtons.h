#pragma once

#include "Engine/Core/Event.h"
#include "Representation/UI/Common/Buttons/FlowButton.h"
#include "Representation/UI/Services.h"

namespace Representation::UI::Common::Buttons {

/// Shows an advertisement with the game paused, and leaves the reward to whoever listens.
class PlayAdsButton final : public FlowButton {
 public:
  Engine::Task<> ShowRewarded();
  /// Answers whether the reward was earned. The game resumes either way.
  Engine::Task<bool> ShowRewardedAsync();
  void TriggerReward() const { OnReward.Raise(); }

  void Describe(Engine::MemberTable& members) override;

  Engine::Event<> OnReward;

 private:
  Engine::Task<> Run() override { return ShowRewarded(); }

  Engine::Injected<GlobalCommands> globalCommands;
  Engine::Injected<IAds> ads;
};

/// For an advertisement, puts the fallen player back on their feet at no cost in hearts.
class RevivePopupButton final : public FlowButton {
 public:
  void OnReward();

  void Describe(Engine::MemberTable& members) override;

 private:
  Engine::Task<> Run() override;

  Engine::Injected<UINavigation> uiNavigation;
  Engine::Injected<IAds> ads;
  Engine::Injected<Level> level;
  Engine::Injected<Player> player;
  Engine::Injected<AudioPlayer> audioPlayer;
};

/// Loads the pending level. A rewarded one first shows an advertisement and pays the rewards of the
/// level just played; when the advertisement is skipped, nothing happens.
class ContinuePopupButton final : public FlowButton {
 public:
  Engine::Task<> OnReward();

  void Describe(Engine::MemberTable& members) override;

 private:
  Engine::Task<> Run() override;

  bool rewarded = false;
  Engine::Injected<IAds> ads;
  Engine::Injected<GlobalCommands> globalCommands;
};

}  // namespace Representation::UI::Common::Buttons
