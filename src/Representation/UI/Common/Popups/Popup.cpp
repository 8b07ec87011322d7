/*
 * Binds the settings of panels and popups, writing the locker and clip names straight into the
 * panel's animation.
 */
#include "Representation/UI/Common/Popups/Popup.h"

#include "Engine/Scene/Scene.h"
#include "Representation/UI/Common/Popups/InteractionLocker.h"

namespace Representation::UI::Common {

void AnimatedPanel::Describe(Engine::MemberTable& members) {
  members.Field("locker", panelAnimation.Locker);
  // Both names are fallbacks: linking replaces them when a clip has a matching name.
  members.Field("showAnimationName", panelAnimation.ShowAnimationName);
  members.Field("hideAnimationName", panelAnimation.HideAnimationName);
}

void Popup::Describe(Engine::MemberTable& members) {
  AnimatedPanel::Describe(members);
  members.Field("overlay", overlay);
}

// Still true while the hide clip plays, and false under an inactive parent.
bool Popup::Active() const { return Object().ActiveInHierarchy(); }

}  // namespace Representation::UI::Common
