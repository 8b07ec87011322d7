#include "Representation/UI/Common/Popups/PauseWhileShown.h"

#include <algorithm>

#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Scenes.h"
#include "Runtime/GameCommands/GlobalCommands.h"

namespace Representation::UI::Common {

using namespace Engine;

void PauseWhileShown::Describe(MemberTable& members) {
  members.Inject("globalCommands", globalCommands);
}

void PauseWhileShown::Pause() { globalCommands->PauseGame->Execute(); }

void PauseWhileShown::OnDisable() {
  // The settings panel fades out with the HUD as the armory comes up: the armory still holds the
  // level then, and a single frame of play under it would be one too many.
  if (!AnyShown()) globalCommands->ResumeGame->Execute();
}

bool PauseWhileShown::AnyShown() {
  return std::ranges::any_of(Scenes::Roots(), [](const SceneObject* root) {
    return std::ranges::any_of(root->GetComponentsInChildren<PauseWhileShown>(Among::Active),
                               [](const auto& holder) { return holder->IsRunning(); });
  });
}

}  // namespace Representation::UI::Common
