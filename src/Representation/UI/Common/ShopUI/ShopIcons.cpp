/*
 * Draws shop pictures by entry name from an atlas, with what the session inventory says about the
 * item. The entry icon adds a lock, a tint and gradient colours by level; the tool icon adds a
 * count. UpdateView redraws from the current name and inventory, so it has to be called again
 * after either changes.
 */
#include "Representation/UI/Common/ShopUI/ShopIcons.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/TextLabel.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/PlayerData/Player.h"

namespace Representation::UI::Common::ShopUI::ItemViews {

using namespace Engine;

void ShopIcon::Describe(MemberTable& members) {
  members.Field("shopEntryName", ShopEntryName);
  members.Field("image", image);
  members.Field("atlas", atlas);
  members.Inject("player", player);
}

void ShopIcon::ShowPicture() {
  // With no atlas the image keeps the sprite it has.
  if (atlas) image->SetSprite(atlas.GetSprite(ShopEntryName));
}

void ShopEntryIcon::Describe(MemberTable& members) {
  ShopIcon::Describe(members);
  members.Field("previewLevel", previewLevel);
  members.Field("lockIcon", lockIcon);
}

void ShopEntryIcon::OnLink() {
  colorManagerUI = Object().RequireComponent<UIGradients::ColorManagerUI>();
}

// Stands only until the first UpdateView, which sets the colours from the owned level.
void ShopEntryIcon::OnWake() { colorManagerUI->SetGradientColors(previewLevel); }

bool ShopEntryIcon::HasItem() const { return player->SessionInventory.HasItem(ShopEntryName); }

int ShopEntryIcon::ItemLevel() const {
  // The level is the amount of a separate item: for an entry "Bow" it is that of "LevelUp-Bow".
  return player->SessionInventory.GetItem("LevelUp-" + ShopEntryName)->Amount();
}

void ShopEntryIcon::UpdateView() {
  const bool owned = HasItem();
  SetLocked(!owned);
  ShowPicture();
  // The level comes from a saved record, and may be any number.
  constexpr int HighestLevel = std::numeric_limits<int>::max() - 1;
  // Index 0 is kept for items not owned, so an owned one at level 0 gets 1 and at level 3 gets 4.
  // The cap, one below the largest int, keeps the addition from overflowing.
  colorManagerUI->SetGradientColors(owned ? std::min(ItemLevel(), HighestLevel) + 1 : 0);
}

void ShopEntryIcon::SetLocked(bool locked) {
  if (lockIcon) lockIcon->SetActive(locked);
  // Both colours are written each time, so an item that becomes owned loses its black tint.
  image->Color = locked ? Color(0, 0, 0, 1) : Color(1);
}

void ToolShopIcon::Describe(MemberTable& members) {
  ShopIcon::Describe(members);
  members.Field("countLabel", countLabel);
}

int ToolShopIcon::ItemCount() const {
  return player->SessionInventory.GetItem(ShopEntryName)->Amount();
}

void ToolShopIcon::UpdateView() {
  ShowPicture();
  // The label is optional; the picture has been drawn by then in either case.
  if (!countLabel) return;
  countLabel->SetText(
      fmt::format("{0}/{1}", ItemCount(), GameModel::PlayerData::Inventory::MaxToolCount));
}

}  // namespace Representation::UI::Common::ShopUI::ItemViews
