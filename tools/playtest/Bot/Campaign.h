#pragma once

#include <string>
#include <vector>

#include "playtest/Bot/Bot.h"

namespace Playtest {

/// How one session went, from the main screen back to it.
struct SessionRecord {
  int Stage = 0;
  /// What gems were spent on before it.
  std::vector<std::string> Bought;
  std::vector<LevelRecord> Levels;
  bool Finished = false;
  /// Earned in it.
  int Gems = 0;
};

/// What a player does between sessions, by touch: spends the gems that were earned, and chooses a
/// stage. Each call begins and ends on the main screen.
class Campaign {
 public:
  explicit Campaign(Driver& driver, Skill skill = Skill::Decent) : driver(driver), skill(skill) {}

  /// Plays each stage until it is finished. Throws a `Failure` when the time runs out.
  std::vector<SessionRecord> Finish(float seconds);
  /// One session of a stage that is open.
  SessionRecord Play(int stage, float seconds);

 private:
  void BuyUpgrades(SessionRecord& record);
  void StartRun(SessionRecord& record);
  void TapFor(const std::string& button, const std::string& popup);

  Driver& driver;
  Skill skill;
};

}  // namespace Playtest
