/*
 * Runs the pause command whenever the object is enabled and the resume command whenever it is
 * disabled, which pairs each hold with one release.
 */
#include "Representation/UI/Common/Popups/PauseWhileShown.h"

#include "Engine/Scene/Scene.h"
#include "Runtime/GameCommands/GlobalCommands.h"

namespace Representation::UI::Common {

using namespace Engine;

void PauseWhileShown::Describe(MemberTable& members) {
  members.Inject("globalCommands", globalCommands);
}

void PauseWhileShown::OnEnable() { globalCommands->PauseGame->Execute(); }

void PauseWhileShown::OnDisable() { globalCommands->ResumeGame->Execute(); }

}  // namespace Representation::UI::Common
