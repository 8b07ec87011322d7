/*
 * Spreads an actor's loadout over tool slots, while each slot draws its count, picture and
 * selection from the player's session inventory. The panel writes the tool id and the actor into
 * the slots on wake and each frame, and the slots read them when they redraw or are tapped. A tap
 * changes the loadout and not a flag in the slot, so the selection and the hints both follow from
 * the loadout's active tool.
 */
#include "Representation/UI/HUD/ToolsPanelHud/ToolPanel.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/TextLabel.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/Actors/Actor.h"
#include "GameModel/PlayerData/Player.h"
#include "Representation/ShowNumber.h"
#include "Runtime/Behaviours/Weapons/Loadout.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace Representation::UI::HUD::ToolsPanelHud {

using namespace Engine;
using GameModel::PlayerData::Inventory;
using Utils::StringExtensions::StringUtils::InvalidId;

void ToolUI::Describe(MemberTable& members) {
  members.Field("capacityText", capacityText);
  members.Field("countText", countText);
  members.Field("toolImage", toolImage);
  members.Field("spentColor", spentColor);
  members.Field("atlas", atlas);
  members.Field("animator", animator);
  members.Field("button", button);
  members.Inject("player", player);
}

Inventory::Item ToolUI::InventoryItem() const {
  // The check keeps an invalid id from reaching the inventory; callers must handle the null.
  return InvalidId(ToolId) ? nullptr : player->SessionInventory.GetItem(ToolId);
}

bool ToolUI::Selected() const {
  const auto loadout = LoadoutOf(Actor);
  const auto item = InventoryItem();
  return item && loadout && loadout->ActiveToolId == ToolId && item->Amount() > 0;
}

void ToolUI::SwitchWeapon() {
  const auto loadout = LoadoutOf(Actor);
  const auto item = InventoryItem();
  if (!loadout || !item) return;
  // The slot's own id is passed only if the tool has some left and is not already active. With 2
  // left and another tool out it is passed; with 0 left, or with this tool out, it is not.
  loadout->SwitchTool(Selected() || item->Amount() <= 0 ? "" : ToolId);
  Redraw();
}

void ToolUI::OnEnable() {
  click = button->OnClick.Subscribe([this] { SwitchWeapon(); });
}

void ToolUI::Redraw() {
  const auto item = InventoryItem();
  // Without an item the slot keeps its last drawing.
  if (!item) return;
  toolImage->SetSprite(atlas.GetSprite(ToolId));
  toolImage->Color = item->Amount() > 0 ? Color(1) : spentColor;
  ShowNumber(*capacityText, Inventory::MaxToolCount);
  ShowNumber(*countText, item->Amount());
  animator->SetBool("Selected", Selected());
}

void ToolHint::OnLink() { animator = Object().RequireComponent<Animator>(); }

bool ToolHint::Active() const { return animator->GetBool("Active"); }

void ToolHint::SetActive(bool active) { animator->SetBool("Active", active); }

void ToolPanel::Describe(MemberTable& members) {
  members.Field("actorId", ActorId);
  members.Inject("level", level);
}

void ToolPanel::OnLink() {
  tools = Object().GetComponentsInChildren<ToolUI>();
  for (const auto& hint : Object().GetComponentsInChildren<ToolHint>(Among::Active)) {
    // The object's name is the key that is later compared with `ActiveToolId`, so renaming the
    // object cuts the hint off from its tool.
    toolHints.Set(hint->Name(), hint);
  }
}

void ToolPanel::Redraw() {
  const auto loadout = Loadout();
  if (!loadout) return;
  FillSlots(tools, loadout->Tools, [&](ToolUI& slot, const auto& carried) {
    slot.ToolId = carried.first;
    slot.Actor = loadout->Actor;
  });
  for (const auto& [toolId, hint] : toolHints) {
    // Setting all the hints, not just the active one, also turns off the hint of the tool that was
    // just put away. An empty loadout turns them all off, even if an active id is still set.
    hint->SetActive(loadout->ActiveToolId == toolId && !loadout->Tools.empty());
  }
}

}  // namespace Representation::UI::HUD::ToolsPanelHud
