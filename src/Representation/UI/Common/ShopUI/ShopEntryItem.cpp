/*
 * Drives one entry of a shop list: its click is raised as Clicked for the page, which answers by
 * calling Select. Ownership decides whether the selector's object is on, while the frame follows
 * the selection alone.
 */
#include "Representation/UI/Common/ShopUI/ShopEntryItem.h"

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/PlayerData/Player.h"

namespace Representation::UI::Common::ShopUI {

using namespace Engine;

void Selectors::ShopEntrySelector::Describe(MemberTable& members) {
  members.Field("toggleIcon", ToggleIcon);
  members.Field("button", Button);
}

void Selectors::BelongingSelector::Describe(MemberTable& members) {
  ShopEntrySelector::Describe(members);
  members.Inject("player", player);
  members.Inject("globalCommands", globalCommands);
}

void ShopEntryItem::Describe(MemberTable& members) {
  members.Field("shopEntryName", ShopEntryName);
  members.Field("noLock", noLock);
  members.Field("frame", frame);
  members.Inject("player", player);
}

void ShopEntryItem::OnLink() {
  button = Object().RequireComponent<Button>();
  icon = Object().RequireComponent<ItemViews::ShopIcon>();
  // The reference is kept from linking on, so the selector can be switched back on after SetLocked
  // has turned its object off.
  selector = Object().GetComponentInChildren<Selectors::ShopEntrySelector>();
  PassNameOn();
}

// Called at linking and again each frame, so a name changed at run time reaches the icon and the
// selector without a further call. It does not redraw them; that takes UpdateView.
void ShopEntryItem::PassNameOn() {
  icon->ShopEntryName = ShopEntryName;
  selector->ShopEntryName = ShopEntryName;
}

void ShopEntryItem::OnWake() {
  buttonClicked = button->OnClick.Subscribe([this] { Click(); });
  UpdateView();
}

bool ShopEntryItem::HasItem() const {
  // With noLock set the inventory is not asked at all.
  return noLock || player->SessionInventory.HasItem(ShopEntryName);
}

void ShopEntryItem::UpdateView() {
  SetLocked(!HasItem());
  icon->UpdateView();
}

void ShopEntryItem::SetLocked(bool locked) { selector->Object().SetActive(!locked); }

void ShopEntryItem::Select(bool selected) { frame->SetEnabled(selected); }

}  // namespace Representation::UI::Common::ShopUI
