/*
 * Runs a panel's show and hide clips as tasks, around switching its object on and off. ActiveState
 * is set before anything is awaited, so an overlapping call sees where the panel is heading and a
 * finishing hide can tell whether it still applies. Bind must come first, since both paths use the
 * panel it stores.
 */
#include "Representation/UI/Common/Popups/PanelAnimation.h"

#include <string_view>

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Scene/SceneObject.h"
#include "Representation/UI/Common/Popups/InteractionLocker.h"
#include "Utils/AsyncExtensions/AnimationExtensions.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace Representation::UI::Common {

using namespace Engine;
using Utils::AsyncExtensions::AnimationExtensions::PlayAsync;

namespace {

// Only the clip names are lowered, so the word must be lower case: "show" finds "PanelShow". With
// no match the configured name stays.
std::string ClipNamedLike(const ClipPlayer& player, std::string_view word, std::string fallback) {
  using Utils::StringExtensions::StringUtils::ToLower;
  for (const std::string& name : player.ClipNames()) {
    if (ToLower(name).find(word) != std::string::npos) return name;
  }
  return fallback;
}

}  // namespace

void PanelAnimation::Bind(SceneObject& object) {
  panel = object;
  clipPlayer = object.GetComponent<ClipPlayer>();
  if (!clipPlayer) return;
  // Otherwise switching the object on could start a clip that Show did not ask for.
  clipPlayer->PlayAutomatically = false;
  ShowAnimationName = ClipNamedLike(*clipPlayer, "show", ShowAnimationName);
  HideAnimationName = ClipNamedLike(*clipPlayer, "hide", HideAnimationName);
}

Task<> PanelAnimation::Show() {
  if (ActiveState) co_return;
  BeginChange(true);
  // The object goes on before its clip, which has to play on an active object.
  ApplyActiveState();
  if (clipPlayer) co_await PlayAsync(clipPlayer, ShowAnimationName);
}

Task<> PanelAnimation::Hide() {
  if (!ActiveState) co_return;
  BeginChange(false);
  if (clipPlayer) co_await PlayAsync(clipPlayer, HideAnimationName);
  // A show in the meantime has changed the state back, and then the panel stays.
  ApplyActiveState();
}

void PanelAnimation::BeginChange(bool activate) {
  ActiveState = activate;
  // Showing unlocks at once, before its clip has ended; hiding locks before its clip begins.
  SetLocked(!activate);
  if (clipPlayer) clipPlayer->Stop();
}

void PanelAnimation::ApplyActiveState() const { panel->SetActive(ActiveState); }

bool PanelAnimation::Locked() const { return Locker && Locker->Locked(); }

void PanelAnimation::SetLocked(bool locked) const {
  if (Locker) Locker->SetLocked(locked);
}

}  // namespace Representation::UI::Common
