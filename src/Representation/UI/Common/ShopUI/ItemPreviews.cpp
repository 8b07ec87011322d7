/*
 * Fills a shop preview from one entry name, which serves as the key of the shop entry, the name's
 * translation, the icon and the stat sheet. A purchase on the button is passed on through
 * OnTransaction, and the page that owns the preview decides what to redraw.
 */
#include "Representation/UI/Common/ShopUI/ItemPreviews.h"

#include "Engine/Canvas/TextLabel.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/PlayerData/Player.h"
#include "GameModel/Services/Localization/Localization.h"

namespace Representation::UI::Common::ShopUI {

using namespace Engine;

void ItemPreview::Describe(MemberTable& members) {
  members.Field("shopId", ShopId);
  members.Field("shopEntryName", ShopEntryName);
  members.Inject("configs", configs);
  members.Inject("localization", localization);
}

void ItemPreview::OnLink() {
  icon = Object().GetComponentInChildren<ItemViews::ShopIcon>();
  statSheet = Object().GetComponentInChildren<Stats::ItemStatSheet>();
  buyButton = Object().GetComponentInChildren<TransactionViews::TransactionButton>();
}

void ItemPreview::OnWake() {
  bought = buyButton->OnTransaction.Subscribe([this] { InvokeOnTransaction(); });
  // This draws the name held at that moment, so ShopEntryName must be valid before the object
  // first wakes.
  UpdateItem();
}

void ItemPreview::UpdateItem() {
  buyButton->TransactionId = configs->Shops.At(ShopId).Entries.At(ShopEntryName).GetTransaction(0);
  nameLabel->SetText(localization->GetTranslation(ShopEntryName));
  // The icon and the sheet each draw from their own copy of the name, so it is set before they
  // update.
  icon->ShopEntryName = ShopEntryName;
  icon->UpdateView();
  statSheet->ItemId = ShopEntryName;
  statSheet->UpdateSheet();
}

void ShopPreviewItem::Describe(MemberTable& members) {
  ItemPreview::Describe(members);
  // The base class uses nameLabel but does not bind it; each subclass does so under its own key.
  members.Field("itemNameLebel", nameLabel);
}

void ToolPreviewItem::Describe(MemberTable& members) {
  ItemPreview::Describe(members);
  members.Field("itemNameLabel", nameLabel);
  members.Inject("player", player);
}

int ToolPreviewItem::ItemCount() const {
  return player->SessionInventory.GetItem(ShopEntryName)->Amount();
}

}  // namespace Representation::UI::Common::ShopUI
