#include "Representation/UI/Common/Buttons/AdButtons.h"

#include <functional>
#include <string>
#include <utility>

#include "Engine/Scene/Scene.h"
#include "GameModel/LevelData/Level.h"
#include "GameModel/PlayerData/Player.h"
#include "GameModel/Services/Advertisment/IAds.h"
#include "GameModel/Services/SoundEffects/AudioPlayer.h"
#include "GameModel/UIModel/UINavigation.h"
#include "Runtime/GameCommands/GlobalCommands.h"

namespace Representation::UI::Common::Buttons {

using namespace Engine;

namespace {

/// Holds the level still for as long as it lives. In a coroutine's frame it lets go on every way
/// out: an answer, a failure, or a cancellation that destroys the frame.
class PauseHold {
 public:
  explicit PauseHold(GlobalCommands* commands) : commands(commands) {
    commands->PauseGame->Execute();
  }
  PauseHold(const PauseHold&) = delete;
  PauseHold& operator=(const PauseHold&) = delete;
  ~PauseHold() { commands->ResumeGame->Execute(); }

 private:
  GlobalCommands* commands;
};

/// Answers whether the reward was earned. Its pause is let go either way.
Task<bool> ShowWhilePaused(GlobalCommands* commands, IAds* ads, std::string placement,
                           std::function<void()> onReward) {
  const PauseHold pause(commands);
  const auto request = ads->ShowRewarded(placement, std::move(onReward));
  co_return co_await request;
}

}  // namespace

void PlayAdsButton::Describe(MemberTable& members) {
  members.Inject("globalCommands", globalCommands);
  members.Inject("ads", ads);
}

Task<> PlayAdsButton::ShowRewarded() { co_await ShowRewardedAsync(); }

Task<bool> PlayAdsButton::ShowRewardedAsync() {
  return ShowWhilePaused(globalCommands.Get(), ads.Get(), "PlayAdsButton",
                         [this] { TriggerReward(); });
}

void RevivePopupButton::Describe(MemberTable& members) {
  members.Inject("uiNavigation", uiNavigation);
  members.Inject("ads", ads);
  members.Inject("level", level);
  members.Inject("player", player);
  members.Inject("audioPlayer", audioPlayer);
}

Task<> RevivePopupButton::Run() {
  const auto request = ads->ShowRewarded("RevivePopupButton", [this] { OnReward(); });
  co_await request;
}

void RevivePopupButton::OnReward() {
  player->Session.ResetPendingHearts();
  level->Player()->ApplyEffect("Revive");
  // The jingle of the loss has taken the place of the level's music.
  audioPlayer->PlayLoop(GameModel::Services::SoundEffects::MusicType::Combat1);
  uiNavigation->Back().Forget();
}

void ContinuePopupButton::Describe(MemberTable& members) {
  members.Field("rewarded", rewarded);
  members.Inject("ads", ads);
  members.Inject("globalCommands", globalCommands);
}

Task<> ContinuePopupButton::Run() {
  if (!rewarded) co_return co_await globalCommands->RestartLevel->Execute();

  const auto request =
      ShowWhilePaused(globalCommands.Get(), ads.Get(), "ContinuePopupButton", nullptr);
  const bool earned = co_await request;
  if (earned) co_await OnReward();
}

Task<> ContinuePopupButton::OnReward() {
  globalCommands->ApplyLevelRewards->Execute();
  return globalCommands->RestartLevel->Execute();
}

}  // namespace Representation::UI::Common::Buttons
