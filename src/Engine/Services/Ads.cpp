/*
 * Runs a placeholder card whose state is `secondsLeft`: it has a value while the card counts down
 * and is empty otherwise. `Present` sets it, `OnFrame` lowers it, and both a finished countdown
 * and an early `Close` go through `TakeDown`, which clears it before the closing events are
 * raised. The ad manager's builder shares nothing with the card.
 */
#include "Engine/Services/Ads.h"

#include <cmath>
#include <string>
#include <utility>

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/TextLabel.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Services/Reports.h"

namespace Engine {

void RewardedAd::Describe(MemberTable& members) {
  members.Field("card", card);
  members.Field("closeButton", closeButton);
  members.Field("countdown", countdown);
  members.Field("rewardAfter", rewardAfter);
  members.Field("closableAfter", closableAfter);
}

void RewardedAd::OnWake() {
  if (closeButton) closing = closeButton->OnClick.Subscribe([this] { Close(); });
}

void RewardedAd::Present() {
  if (IsShowing()) return;
  if (!card) return FailedToLoad.Raise("There is no card to show");

  // Switched on first, because `ActiveInHierarchy` can only reveal an inactive parent once the
  // card itself is active.
  card->SetActive(true);
  if (!IsRunning() || !card->ActiveInHierarchy()) {
    card->SetActive(false);
    return FailedToShow.Raise("The card's place is switched off");
  }
  secondsLeft = rewardAfter;
  LetClose(false);
  ShowCountdown();
  Shown.Raise();
}

void RewardedAd::OnFrame() {
  if (!secondsLeft) return;
  *secondsLeft -= Time::UnscaledDelta();
  // With 3 and 0.5, the button opens once 2.5 seconds or less are left.
  if (rewardAfter - *secondsLeft >= closableAfter) LetClose(true);
  if (*secondsLeft > 0) return ShowCountdown();

  // A reward that fails must neither leave the card up nor be paid again on the next frame.
  TakeDown();
  try {
    Rewarded.Raise();
  } catch (const std::exception& failure) {
    Log::Exception(failure);
  }
  Closed.Raise();
}

void RewardedAd::Close() {
  if (!IsShowing()) return;
  TakeDown();
  Closed.Raise();
}

void RewardedAd::TakeDown() {
  secondsLeft.reset();
  if (card) card->SetActive(false);
}

void RewardedAd::LetClose(bool closable) const {
  if (closeButton) closeButton->Interactable = closable;
}

void RewardedAd::ShowCountdown() const {
  // Rounded up, so 2.1 seconds left reads 3 and 0.2 still reads 1.
  if (countdown) countdown->SetText(std::to_string(RoundToInt(std::ceil(*secondsLeft))));
}

AdManager::Builder& AdManager::Builder::WithCompletionListener(std::function<void()> listener) {
  completed = std::move(listener);
  return *this;
}

std::shared_ptr<AdManager> AdManager::Builder::Build() const {
  Reports::Get().Send("ads", "ready");
  if (completed) completed();
  return std::make_shared<AdManager>();
}

}  // namespace Engine
