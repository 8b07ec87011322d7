/*
 * Plays the game turn by turn until a given end or a deadline. Each turn looks at the top popup:
 * with none up, the tactics choose a tool or a direction and the hands carry it out; otherwise the
 * popup is answered with taps. Then the books are brought up to date and a frame is run. They work
 * by difference: countedUntil, purse, heartOwed and the attempt's wound hold the last reading, and
 * what has changed since goes to the last entry of played.
 */
#include "playtest/Bot/Bot.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "Engine/Canvas/EventSystem.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneObject.h"
#include "GameModel/Game/GameData.h"
#include "Representation/UI/Windows/LevelEnd/UpgradeCards.h"
#include "playtest/Driver.h"

namespace Playtest {
namespace {

using namespace Engine;
using Representation::UI::Windows::SessionUpgradeView;

/// Best first; any other card is taken only for want of these.
constexpr std::array<std::string_view, 9> FavouriteCards{
    "DamageUpgrade", "HpUpgrade",       "SentryDroneUpgrade", "ArmorUpgrade", "ShieldUpgrade",
    "FastHands",     "SpecialTraining", "AmmoPiercing",       "SpeedUpgrade"};

/// The ways on from any popup, the most wanted first.
constexpr std::array<std::string_view, 7> OnwardButtons{
    "PlayButton", "ContinueButton", "RetryButton", "ReadyButton",
    "KeepButton", "CloseButton",    "BackButton"};

/// From a lost level until the next refresh takes the heart, or a revive gives it back. A fall is
/// no loss when the level is won all the same, and the screen of a loss may come up on the very
/// frame of the fall.
bool HeartIsOwed() {
  const auto& session = Service<GameModel::Game::GameData>().Player.Session;
  return session.PendingHearts < session.Hearts;
}

bool SessionIsOver() {
  const std::string popup = TopPopup();
  return (popup == "SessionFinishScreen" || popup == "GameOverScreen") && ScreensAreAtRest();
}

}  // namespace

void Bot::PlaySession(float seconds) { PlayUntil(SessionIsOver, seconds); }

// Starts the books afresh: time before the call is not counted, and a heart already owed is not
// taken for a new loss.
void Bot::PlayUntil(const std::function<bool()>& done, float seconds) {
  played.clear();
  countedUntil = Time::UnscaledNow();
  heartOwed = HeartIsOwed();
  driver.LiftFingers();
  const float deadline = Time::UnscaledNow() + seconds;
  while (!done() && Time::UnscaledNow() < deadline) Act();
  // Act looks for losses before it runs its frame, so one that came with the last frame is still
  // to be counted.
  RecordLosses();
  hands.LetGo();
  if (done()) return;
  throw Failure(
      fmt::format("The bot's time ran out in {}, with the popup {}", CurrentLevelId(), TopPopup()));
}

void Bot::Act() {
  const std::string popup = TopPopup();
  if (popup == "none") {
    PlayLevel();
  } else {
    hands.LetGo();
    if (ScreensAreAtRest()) AnswerPopup(popup);
    // Moves the mark without adding to a record, which keeps time under popups out of Seconds.
    countedUntil = Time::UnscaledNow();
  }
  RecordCoins();
  RecordLosses();
  driver.RunFrame();
}

void Bot::PlayLevel() {
  const auto& game = Service<GameModel::Game::GameData>();
  const Ref<Actor> player = game.Level.Player();
  if (!player || game.Navigation.LoadingScreen->Active()) return hands.LetGo();
  // A new player means a new attempt: plans, given-up errands and the wound start from nothing,
  // while the level's record goes on.
  if (player != attempt.player) attempt = {player, Tactics(skill)};
  Record(*player);
  if (hands.FollowTutorial() || (player && hands.PutToolAway(*player))) return;

  const std::optional<Battlefield> field = Battlefield::Survey();
  if (!field) return hands.LetGo();
  if (const auto use = attempt.tactics.ChooseTool(*field)) return hands.Use(*use);
  // The count belongs to one attempt and the record to all of them, so just the growth in this
  // turn is added.
  const int stepsAside = attempt.tactics.StepsAside();
  hands.Push(attempt.tactics.Steer(*field));
  played.back().StepsAside += attempt.tactics.StepsAside() - stepsAside;
}

void Bot::Record(const Actor& player) {
  if (played.empty()) purse = SessionAmount("Coin");
  if (played.empty() || played.back().Id != CurrentLevelId()) played.push_back({CurrentLevelId()});
  LevelRecord& record = played.back();
  record.Seconds += Time::UnscaledNow() - std::exchange(countedUntil, Time::UnscaledNow());

  // Healing shrinks the wound and adds nothing. With 100 at most, health going 100, 70, 90, 60
  // gives wounds of 0, 30, 10, 40 and adds 30 + 0 + 30 = 60.
  const float wound = MaxHealthOf(player) - std::max(HealthOf(player), 0.F);
  record.HealthLost += std::max(wound - std::exchange(attempt.wound, wound), 0.F);
}

void Bot::RecordCoins() {
  if (played.empty()) return;
  // Spending just lowers the mark: a purse going 50, 80, 20, 25 adds 30, 0 and 5.
  const int before = std::exchange(purse, SessionAmount("Coin"));
  played.back().Coins += std::max(purse - before, 0);
}

void Bot::RecordLosses() {
  const bool wasOwed = std::exchange(heartOwed, HeartIsOwed());
  if (heartOwed && !wasOwed && !played.empty()) ++played.back().Losses;
}

void Bot::AnswerPopup(const std::string& popup) {
  if (popup == "WinScreen" && skill != Skill::Novice) PickCard();
  for (const std::string_view button : OnwardButtons) {
    if (TapIfOffered(button)) return;
  }
}

void Bot::PickCard() {
  std::optional<Vec2> best;
  const std::string_view* bestRank = nullptr;
  for (const auto& [control, area] : GraphicRaycaster::FindTappable()) {
    const auto* card = control->Object().GetComponentInParent<SessionUpgradeView>();
    if (!card) continue;
    // Places in the list serve as ranks, and an unknown card gets the end, behind all favourites.
    // HpUpgrade at 1 thus beats SpeedUpgrade at 8, and of equals the first found stays.
    const auto* rank = std::ranges::find(FavouriteCards, card->Upgrade().Id());
    if (best && rank >= bestRank) continue;
    best = area.Center();
    bestRank = rank;
  }
  if (best) driver.TapAt(*best);
}

bool Bot::TapIfOffered(std::string_view buttonName) {
  for (const auto& [control, area] : GraphicRaycaster::FindTappable()) {
    if (control->Name() != buttonName) continue;
    driver.TapAt(area.Center());
    return true;
  }
  return false;
}

}  // namespace Playtest
