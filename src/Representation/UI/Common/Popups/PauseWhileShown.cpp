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
  if (!AnotherIsShown()) globalCommands->ResumeGame->Execute();
}

bool PauseWhileShown::AnotherIsShown() const {
  for (const SceneObject* root : Scenes::Roots()) {
    const auto holders = root->GetComponentsInChildren<PauseWhileShown>(Among::Active);
    if (std::ranges::any_of(holders, [this](const auto& holder) {
          return holder.Get() != this && holder->IsRunning();
        })) {
      return true;
    }
  }
  return false;
}

}  // namespace Representation::UI::Common
