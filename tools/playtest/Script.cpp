/*
 * Turns one line of text into one JSON answer. Execute splits off the first word, Run picks the
 * command by it and lets it read its own arguments, and what Run returns is merged into the
 * answer. A standard exception from parsing or playing becomes the answer's error text, so a
 * failed command does not end the script. The two bots and the monkey are kept between commands,
 * while a campaign is made anew for each.
 */
#include "playtest/Script.h"

#include <exception>
#include <optional>
#include <vector>

#include "Engine/Core/Application.h"
#include "playtest/Bot/Campaign.h"
#include "playtest/GameView.h"
#include "playtest/State.h"
#include "playtest/Words.h"

namespace Playtest {
namespace {

using Json = nlohmann::ordered_json;

// Checks that the line ends here before the caller acts, so a surplus word stops the command
// before it starts.
float LastSeconds(Words& words) {
  const float seconds = words.Seconds();
  words.End();
  return seconds;
}

Json ToJson(const std::vector<LevelRecord>& levels) {
  Json list = Json::array();
  for (const LevelRecord& level : levels) {
    list.push_back({{"id", level.Id},
                    {"seconds", Rounded(level.Seconds)},
                    {"healthLost", Rounded(level.HealthLost)},
                    {"losses", level.Losses},
                    {"coins", level.Coins},
                    {"stepsAside", level.StepsAside}});
  }
  return list;
}

Json ToJson(const std::vector<SessionRecord>& sessions) {
  Json list = Json::array();
  for (const SessionRecord& session : sessions) {
    list.push_back({{"stage", session.Stage},
                    {"bought", session.Bought},
                    {"finished", session.Finished},
                    {"gems", session.Gems},
                    {"played", ToJson(session.Levels)}});
  }
  return list;
}

Json PlaySession(Bot& bot, float seconds) {
  bot.PlaySession(seconds);
  // The popup is read after the session, so it tells where the bot stopped.
  return {{"popup", TopPopup()}, {"played", ToJson(bot.Played())}};
}

}  // namespace

Json Script::Execute(const std::string& line) {
  try {
    Words words(line);
    const Json details = Run(words.Word(), words);
    Json answer{{"ok", true}};
    // Commands with nothing to add return null, which is no object and is left out.
    if (details.is_object()) answer.update(details);
    return answer;
  } catch (const std::exception& failure) {
    return {{"ok", false}, {"error", failure.what()}};
  }
}

Json Script::Run(const std::string& command, Words& words) {
  if (command == "wait") {
    driver.Wait(LastSeconds(words));
  } else if (command == "until") {
    // Read in a statement of its own, as C++ leaves open the order in which a call's arguments are
    // evaluated.
    const std::string popup = words.Word();
    driver.Until(popup, LastSeconds(words));
  } else if (command == "tap") {
    driver.Tap(words.Rest());
  } else if (command == "down" || command == "move" || command == "up") {
    RunTouch(command, words);
  } else if (command == "key") {
    RunKey(words);
  } else if (command == "bot") {
    return PlaySession(bot, LastSeconds(words));
  } else if (command == "novice") {
    return PlaySession(novice, LastSeconds(words));
  } else if (command == "campaign") {
    return {{"sessions", ToJson(Campaign(driver).Finish(LastSeconds(words)))}};
  } else if (command == "monkey") {
    monkey.Play(LastSeconds(words));
  } else if (command == "debug") {
    const std::string option = words.Word();
    const auto value = words.AtEnd() ? std::nullopt : std::optional(words.Rest());
    return {{"value", driver.Debug(option, value)}};
  } else if (command == "shot") {
    driver.Shot(words.Rest());
  } else if (command == "state") {
    words.End();
    return State(driver);
  } else {
    throw Failure("There is no command '" + command + "'");
  }
  return {};
}

void Script::RunTouch(const std::string& command, Words& words) {
  const int finger = words.Integer();
  Engine::Vec2 pixel;
  if (command != "up") {
    // Scripts count y from the top and the driver from the bottom: on a screen 960 high, 100
    // becomes 860. The braces also guarantee that x is read before y.
    pixel = {words.Number(), Engine::Application::Get().ScreenSize.y - words.Number()};
  }
  words.End();

  if (command == "down") driver.FingerDown(finger, pixel);
  if (command == "move") driver.FingerMove(finger, pixel);
  if (command == "up") driver.FingerUp(finger);
  driver.RunFrame();
}

void Script::RunKey(Words& words) {
  const std::string rest = words.Rest();
  const bool down = rest.ends_with(" down");
  if (!down && !rest.ends_with(" up")) throw Failure("A key's name is followed by 'down' or 'up'");
  // In 'Left Shift down' the last blank splits off 'down'. Reading the name through Words again
  // trims any further blanks at its end.
  driver.SetKey(Words(rest.substr(0, rest.rfind(' '))).Rest(), down);
  driver.RunFrame();
}

}  // namespace Playtest
