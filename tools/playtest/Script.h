#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "playtest/Bot/Bot.h"
#include "playtest/Driver.h"
#include "playtest/Monkey.h"

namespace Playtest {

class Words;

/// The commands of a playtest, as docs/playtest.md lists them.
class Script {
 public:
  Script(Driver& driver, std::uint64_t seed)
      : driver(driver), bot(driver), novice(driver, Skill::Novice), monkey(driver, seed) {}

  /// Answers `{"ok":true,...}` or `{"ok":false,"error":"..."}`.
  nlohmann::ordered_json Execute(const std::string& line);

 private:
  /// What the command adds to its answer.
  nlohmann::ordered_json Run(const std::string& command, Words& words);
  void RunTouch(const std::string& command, Words& words);
  void RunKey(Words& words);

  Driver& driver;
  Bot bot;
  Bot novice;
  Monkey monkey;
};

}  // namespace Playtest
