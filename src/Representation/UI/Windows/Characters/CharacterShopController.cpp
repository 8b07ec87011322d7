/*
 * Steps through a row of character cards, scrolls to the chosen one, and sets the name and the
 * purchase button to match. `targetIndex` is the state they share: a step changes it, and the
 * current id is derived from it. The shown character is also compared with the player's each
 * frame, so one that is unlocked while on show is taken up without another step.
 */
#include "Representation/UI/Windows/Characters/CharacterShopController.h"

#include <algorithm>

#include "Engine/Animation/Tween.h"
#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/ScrollView.h"
#include "Engine/Canvas/TextLabel.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/PlayerData/Player.h"
#include "GameModel/Services/Localization/Localization.h"
#include "Runtime/GameCommands/GlobalCommands.h"

namespace Representation::UI::Windows::Characters {

using namespace Engine;
using Common::ShopUI::TransactionViews::InventoryTransactionButton;

void CharacterShopController::Describe(MemberTable& members) {
  members.Field("scrollRect", scrollRect);
  members.Field("leftButton", leftButton);
  members.Field("rightButton", rightButton);
  members.Field("skinLabel", skinLabel);
  members.Field("durationBase", durationBase);
  members.Inject("localization", localization);
  members.Inject("player", player);
  members.Inject("configs", configs);
  members.Inject("globalCommands", globalCommands);
}

void CharacterShopController::OnLink() {
  allItemsInScrollRect = Object().GetComponentsInChildren<CharacterShopItem>();
  inventoryTransactionButton = Object().GetComponentInChildren<InventoryTransactionButton>();
}

void CharacterShopController::OnEnable() {
  subscriptions += leftButton->OnClick.Subscribe([this] { LeftRotateScroll(); });
  subscriptions += rightButton->OnClick.Subscribe([this] { RightRotateScroll(); });
  // Opens on the player's current character, or on the first card if none matches.
  targetIndex = 0;
  for (int i = 0; i < CountElements(); ++i) {
    if (allItemsInScrollRect[i]->ItemId == player->CharacterId) targetIndex = i;
  }
  // A duration of zero, since opening should not scroll across the row.
  UpdateScrollPosition(0);
}

void CharacterShopController::Step(int direction) {
  const int next = targetIndex + direction;
  if (next < 0 || next >= CountElements()) return;
  targetIndex = next;
  UpdateScrollPosition(durationBase);
}

void CharacterShopController::UpdateScrollPosition(float duration) {
  // Maps the index to the range 0 to 1: with five cards, index 2 gives 2/4 = 0.5 and index 4 gives
  // 1. The `max` keeps the divisor at 1 for a single card, which then sits at 0.
  const float target =
      static_cast<float>(targetIndex) / static_cast<float>(std::max(CountElements() - 1, 1));
  // The earlier scroll must stop first, or on quick steps two tweens would write to the same
  // position.
  scrolling.Cancel();
  scrolling = Tween(
      scrollRect->HorizontalNormalizedPosition, target, duration, Ease::OutQuad,
      [this](float position) { scrollRect->HorizontalNormalizedPosition = position; }, Life());
  scrolling.Forget();
  // The name and the button change at once, without waiting for the scroll. This needs at least
  // one card, since `CurrentId` uses `at`, which throws on an empty list.
  skinLabel->SetText(localization->GetTranslation(CurrentId()));
  CheckSkinStatus();
}

void CharacterShopController::CheckSkinStatus() {
  inventoryTransactionButton->TransactionId =
      configs->Shops.At("Characters").Entries.At(CurrentId()).GetFirstTransaction();
}

void CharacterShopController::UpdateActiveCharacterId() {
  // This runs each frame, so the first test keeps the commands below from repeating once the
  // character is set. A character that is not owned can be looked at without becoming the
  // player's.
  if (player->CharacterId == CurrentId() || !player->GlobalInventory.HasItem(CurrentId())) return;
  player->CharacterId = CurrentId();
  // The id is set before the commands run, so the equipment update and the save both find the new
  // character.
  globalCommands->UpdatePlayerEquipment->Execute();
  globalCommands->SaveGame->Execute();
}

}  // namespace Representation::UI::Windows::Characters
