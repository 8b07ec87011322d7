/*
 * Lets the player swap a carried tool for the one in a shop slot. Each ToolController keeps the id
 * of the tool at its index, and on accept the popup reads that id from the chosen toggle. The
 * affordability check, the removal of the old tool and the purchase have to run in that order.
 */
#include "Representation/UI/Windows/ReplaceToolPopup.h"

#include <iterator>

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/Attributes/AttributesExtensions.h"
#include "GameModel/LevelData/Level.h"
#include "GameModel/PlayerData/Player.h"
#include "GameModel/UIModel/UINavigation.h"
#include "Runtime/GameUtilities/Functions/Equipment.h"
#include "Runtime/GameUtilities/Functions/TransactionUtils.h"

namespace Representation::UI::Windows {

using namespace Engine;

void ToolController::Describe(MemberTable& members) {
  members.Field("shopAtlas", shopAtlas);
  members.Field("image", image);
  members.Field("indexElement", indexElement);
  members.Inject("equipment", equipment);
}

void ToolController::ShowTool() {
  const auto& tools = equipment->Tools();
  // With 2 tools, indices 0 and 1 show one; for others, ToolId and the picture stay as they are.
  if (indexElement < 0 || indexElement >= std::ssize(tools)) return;
  // Tools are counted in the container's own order, and the id is the entry's key.
  ToolId = std::next(tools.begin(), indexElement)->first;
  image->SetSprite(shopAtlas.GetSprite(ToolId));
}

void ReplaceToolPopup::Describe(MemberTable& members) {
  Popup::Describe(members);
  members.Field("toggleGroup", toggleGroup);
  members.Field("acceptButton", acceptButton);
  members.Inject("player", player);
  members.Inject("level", level);
  members.Inject("navigation", navigation);
  members.Inject("transactionUtils", transactionUtils);
}

void ReplaceToolPopup::OnWake() {
  accepted = acceptButton->OnClick.Subscribe([this] { ChangeTool(); });
}

bool ReplaceToolPopup::CanBuy() const {
  // Without a slot the answer is no, so ChangeTool merely closes the popup.
  return ShopItemZone && transactionUtils->CanAffordTransaction(ShopItemZone->TransactionId());
}

void ReplaceToolPopup::GiveUp(const std::string& toolId) {
  // The tool is held in two places, the session inventory and the level player's loadout, and has
  // to leave both.
  player->SessionInventory.RemoveItems(toolId);
  // A tool that is merely used up keeps its slot for the level; this one has to make room.
  GameModel::Attributes::Loadout_Tools(level->Player()->Attributes)->Values.Remove(toolId);
}

void ReplaceToolPopup::ChangeTool() {
  const Engine::Toggle* chosen = toggleGroup->FirstActiveToggle();
  // Clicks are ignored, and the popup stays open, while nothing is chosen or the panel is not in
  // its active state.
  if (!chosen || !panelAnimation.ActiveState) return;
  if (CanBuy()) {
    // Comes after the check, so that an unaffordable purchase costs no tool, and before the
    // purchase, so that the slot is free for the new one.
    GiveUp(chosen->Object().RequireComponent<ToolController>().ToolId);
    ShopItemZone->ExecuteTransactionAndUpdateEquipment();
  }
  navigation->Back().Forget();
}

}  // namespace Representation::UI::Windows
