/*
 * Answers questions about the running game by looking up its registered services and reading an
 * actor's components, attributes and effects. Whether the screens are at rest is worked out from
 * three things that must agree: the loading screen, the popups active in the scene and the
 * navigation's own record of the last popup. Nothing is cached here, so a call tells the state of
 * the moment.
 */
#include "playtest/GameView.h"

#include <algorithm>

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Rendering/Drawables/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "GameModel/Actors/AI.h"
#include "GameModel/Game/GameData.h"
#include "Representation/UI/Common/Popups/InteractionLocker.h"
#include "Representation/UI/Common/Popups/Popup.h"
#include "Representation/UI/Common/Popups/UIRegistryComponent.h"
#include "Runtime/Behaviours/AIStates/EnemyAI.h"

namespace Playtest {
namespace {

using namespace Engine;
using namespace GameModel::Attributes;
using GameModel::Game::GameData;
using Representation::UI::Common::InteractionLocker;
using Representation::UI::Common::Popup;
using Representation::UI::Common::UIRegistryComponent;

bool IsMoving(const Ref<Popup>& popup) {
  const auto* clips = popup->Object().GetComponent<ClipPlayer>();
  // One that is leaving stays for a frame after its clip has ended, and still takes every touch.
  const auto* locker = popup->Object().GetComponentInChildren<InteractionLocker>();
  return (clips && clips->IsPlaying()) || (locker && locker->Locked());
}

}  // namespace

std::string TopPopup() {
  const auto& navigation = Service<GameData>().Navigation;
  return navigation.AnyPopupOpen() ? std::string(navigation.LastPopup()) : "none";
}

bool ScreensAreAtRest() {
  const auto& loading = Service<GameData>().Navigation.LoadingScreen;
  // A loading screen that is not there at all also counts as not at rest, just like an active one.
  if (!loading || loading->Active()) return false;

  const auto shown =
      Service<UIRegistryComponent>().Object().GetComponentsInChildren<Popup>(Among::Active);
  if (std::ranges::any_of(shown, IsMoving)) return false;
  const std::string top = TopPopup();
  // The scene and the navigation can disagree: with none open no popup may still be active, and
  // otherwise the top one must be among the active ones.
  if (top == "none") return shown.empty();
  return std::ranges::any_of(shown, [&](const auto& popup) { return popup->Name() == top; });
}

std::string CurrentLevelId() {
  const auto& session = Service<GameData>().Player.Session;
  return session.GeneratedLevels.ValueOr(session.CurrentLevel);
}

int SessionAmount(std::string_view itemId) {
  // Asking the inventory by id would enter the item into it.
  for (const auto& item : Service<GameData>().Player.SessionInventory.Items()) {
    if (item->ItemId == itemId) return item->Amount();
  }
  return 0;
}

Vec3 PositionOf(const Actor& actor) { return actor.GetTransform().Position(); }

float HeightOf(const Actor& actor) {
  const float feet = PositionOf(actor).y;
  // Starting at the feet keeps the result from going below 0, even with nothing drawn. With feet
  // at 0.5 and tops at 2.0 and 2.3 the height is 1.8.
  float top = feet;
  for (const auto& body :
       actor.Object().GetComponentsInChildren<SkinnedMeshRenderer>(Among::Active)) {
    if (body->Enabled()) top = std::max(top, body->Top());
  }
  // A cone's paint is a mesh of the moment, and no part of a body.
  for (const auto& part : actor.Object().GetComponentsInChildren<MeshRenderer>(Among::Active)) {
    if (part->Enabled() && part->GetModel()) top = std::max(top, part->WorldBounds().Max().y);
  }
  return top - feet;
}

float HealthOf(const Actor& actor) {
  return actor.Attributes ? Durability_Health(actor.Attributes).ValueOr(0) : 0;
}

float MaxHealthOf(const Actor& actor) {
  if (!actor.Attributes) return 0;
  // An actor can have attributes and still lack this one, so both are checked.
  const auto health = Durability_Health(actor.Attributes);
  return health ? health->MaxValue() : 0;
}

float AlertOf(const Actor& actor) {
  const auto ai = actor.GetEffect<Runtime::Behaviours::EnemyAI>();
  return ai ? ai->Blackboard.Perception.Alert() : 0;
}

std::string AiStateOf(const Actor& actor) {
  // The cast gives null when the effect under that id is of another type, and an AI with no
  // running state gives the empty text too.
  const auto* ai = dynamic_cast<const GameModel::Actors::AI*>(actor.GetEffectById("AI").Get());
  return ai && ai->RunningState() ? std::string(ai->RunningState()->Id()) : "";
}

}  // namespace Playtest
