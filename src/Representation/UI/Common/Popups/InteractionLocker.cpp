/*
 * Holds no flag of its own: the lock is the canvas group's raycast blocking, so the object must
 * have that component when it is linked.
 */
#include "Representation/UI/Common/Popups/InteractionLocker.h"

#include "Engine/Canvas/Canvas.h"
#include "Engine/Scene/Scene.h"

namespace Representation::UI::Common {

void InteractionLocker::OnLink() { canvasGroup = Object().RequireComponent<Engine::CanvasGroup>(); }

bool InteractionLocker::Locked() const { return canvasGroup->BlocksRaycasts; }

void InteractionLocker::SetLocked(bool locked) { canvasGroup->BlocksRaycasts = locked; }

}  // namespace Representation::UI::Common
