#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Ref.h"
#include "playtest/Bot/Hands.h"
#include "playtest/Bot/Tactics.h"

namespace Playtest {

class Driver;

/// How one level went, over all attempts at it.
struct LevelRecord {
  std::string Id;
  /// Menus and advertisements left out.
  float Seconds = 0;
  float HealthLost = 0;
  /// Each cost a heart, or the run.
  int Losses = 0;
  /// Earned, whatever was spent.
  int Coins = 0;
  /// Times that a corner held the player, and it had to step aside to get free.
  int StepsAside = 0;
};

/// Plays a session. It reads the world freely, but acts only by touch and gets no help from the
/// rules. It watches no advertisement, and so pays a heart for every loss.
class Bot {
 public:
  explicit Bot(Driver& driver, Skill skill = Skill::Decent)
      : driver(driver), skill(skill), hands(driver), attempt{.tactics = Tactics(skill)} {}

  /// From wherever the game stands, until "SessionFinishScreen" or "GameOverScreen" is up. Throws a
  /// `Failure` when the time runs out.
  void PlaySession(float seconds);
  /// The same with any end, which is tested between its moves.
  void PlayUntil(const std::function<bool()>& done, float seconds);

  /// The levels of the last call.
  const std::vector<LevelRecord>& Played() const { return played; }

 private:
  void Act();
  void PlayLevel();
  void Record(const Actor& player);
  void RecordCoins();
  void RecordLosses();
  void AnswerPopup(const std::string& popup);
  void PickCard();
  bool TapIfOffered(std::string_view buttonName);

  Driver& driver;
  Skill skill;
  Hands hands;
  std::vector<LevelRecord> played;
  float countedUntil = 0;
  int purse = 0;
  bool heartOwed = false;

  /// All that belongs to one attempt at a level, which ends with its player.
  struct Attempt {
    Engine::Ref<Actor> player;
    Tactics tactics;
    float wound = 0;
  } attempt;
};

}  // namespace Playtest
