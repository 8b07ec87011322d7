/*
 * Gathers a snapshot of the running game as one JSON object. Session values come from the game
 * data, buttons from the raycaster and actor details from the reading functions of GameView. It
 * runs no frame while it gathers, so the parts describe the same moment.
 */
#include "playtest/State.h"

#include <cmath>

#include "Engine/Canvas/EventSystem.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneObject.h"
#include "GameModel/Game/GameData.h"
#include "playtest/Driver.h"
#include "playtest/GameView.h"

namespace Playtest {
namespace {

using namespace Engine;
using GameModel::Game::GameData;
using Json = nlohmann::ordered_json;

Json ListLevels() {
  Json levels = Json::array();
  for (const auto& [number, id] : Service<GameData>().Player.Session.GeneratedLevels) {
    levels.push_back(id);
  }
  return levels;
}

Json ListButtons() {
  Json buttons = Json::array();
  for (const auto& [control, area] : GraphicRaycaster::FindTappable()) {
    // The area counts from the bottom left, so its top edge is Max.y: on a screen 960 high, a
    // Max.y of 900 gives a y of 60.
    buttons.push_back({{"path", control->Object().Path()},
                       {"x", RoundToInt(area.Min.x)},
                       {"y", RoundToInt(Application::Get().ScreenSize.y - area.Max.y)},
                       {"w", RoundToInt(area.Size().x)},
                       {"h", RoundToInt(area.Size().y)}});
  }
  return buttons;
}

Json Describe(const Actor& actor) {
  Json effects = Json::array();
  for (const auto& [id, effect] : actor.RunningEffects) effects.push_back(id);
  const Vec3 position = PositionOf(actor);
  return {{"id", actor.Id()},
          {"type", actor.ActorTypeId()},
          {"position", {Rounded(position.x), Rounded(position.y), Rounded(position.z)}},
          {"height", Rounded(HeightOf(actor))},
          {"health", Rounded(HealthOf(actor))},
          {"alert", Rounded(AlertOf(actor))},
          {"aiState", AiStateOf(actor)},
          {"effects", effects}};
}

Json ListActors() {
  Json actors = Json::array();
  for (const auto& [id, actor] : Service<GameData>().Level.Actors) {
    // An entry may hold no actor and is then skipped, as Describe needs a real one.
    if (actor) actors.push_back(Describe(*actor));
  }
  return actors;
}

}  // namespace

Json State(const Driver& driver) {
  auto& player = Service<GameData>().Player;
  return {{"frame", Time::FrameCount()},
          {"popup", TopPopup()},
          {"stage", player.Session.CurrentStage},
          {"level", player.Session.CurrentLevel},
          {"levels", ListLevels()},
          {"hearts", player.Session.Hearts},
          {"coins", SessionAmount("Coin")},
          {"gems", player.Gems()->Amount()},
          {"timeScale", Rounded(Time::Scale())},
          {"errors", driver.Errors()},
          {"buttons", ListButtons()},
          {"actors", ListActors()}};
}

// The sum is done in double: 0.3F is about 0.30000001, which becomes 300 and then the double
// nearest 0.3. A float result would bring the stray digits back.
double Rounded(float value) { return std::round(value * 1000.0) / 1000; }

}  // namespace Playtest
