/*
 * Runs a shop page around one selectedId. A clicked entry or a purchase leads to UpdateSelection,
 * which runs the equipment command, redraws the preview and entries, and then frames the selected
 * entry. Subclasses decide through ShowPreview which preview is used, and add their purchase
 * subscriptions after the base class has subscribed to the entries.
 */
#include "Representation/UI/Common/ShopUI/ShopDisplays.h"

#include "Engine/Scene/Scene.h"
#include "GameModel/GameConfigs/Configs.h"
#include "Runtime/GameCommands/GlobalCommands.h"
#include "Runtime/GameUtilities/Functions/Equipment.h"
#include "Utils/StringExtensions/StringUtils.h"

namespace Representation::UI::Common::ShopUI {

using namespace Engine;
namespace StringUtils = Utils::StringExtensions::StringUtils;

void ShopDisplay::Describe(MemberTable& members) {
  members.Field("selectedId", selectedId);
  members.Inject("commands", commands);
}

void ShopDisplay::OnLink() {
  Entries = Object().GetComponentsInChildren<ShopEntryItem>();
  SelectedPreviewItem = Object().GetComponentInChildren<ShopPreviewItem>();
  // A blank id falls back to the first entry; at() throws if the page has none.
  if (StringUtils::Trim(selectedId).empty()) selectedId = Entries.at(0)->ShopEntryName;
}

void ShopDisplay::OnWake() {
  for (const auto& entry : Entries) {
    subscriptions +=
        entry->Clicked.Subscribe([this](ShopEntryItem& clicked) { UpdateSelection(clicked); });
  }
}

void ShopDisplay::UpdateSelection(const ShopEntryItem& entry) {
  selectedId = entry.ShopEntryName;
  UpdateSelection();
}

void ShopDisplay::UpdateSelection() {
  // Comes before the redraw, so that the views are drawn after the player's equipment has been
  // updated.
  commands->UpdatePlayerEquipment->Execute();
  UpdateView();
  // Compares by name, so entries that share the selected name are all framed.
  for (const auto& entry : Entries) entry->Select(entry->ShopEntryName == selectedId);
}

void ShopDisplay::UpdateView() {
  ShowPreview();
  for (const auto& entry : Entries) entry->UpdateView();
}

void ItemsShopDisplay::OnWake() {
  ShopDisplay::OnWake();
  subscriptions += SelectedPreviewItem->OnTransaction.Subscribe([this] { UpdateSelection(); });
  UpdateView();
}

void ItemsShopDisplay::ShowPreview() {
  // UpdateItem reads the preview's own name, so the selection is copied there first.
  SelectedPreviewItem->ShopEntryName = selectedId;
  SelectedPreviewItem->UpdateItem();
}

void WeaponsShopDisplay::Describe(MemberTable& members) {
  ShopDisplay::Describe(members);
  members.Field("toolPreviewItem", toolPreviewItem);
  members.Inject("configs", configs);
  members.Inject("equipment", equipment);
}

void WeaponsShopDisplay::OnWake() {
  ShopDisplay::OnWake();
  subscriptions += SelectedPreviewItem->OnTransaction.Subscribe([this] { OnWeaponBought(); });
  subscriptions += toolPreviewItem->OnTransaction.Subscribe([this] { UpdateSelection(); });
  // Draws the page, and also runs the equipment command and frames the initial selection.
  UpdateSelection();
}

void WeaponsShopDisplay::OnWeaponBought() {
  // Set before UpdateSelection, so that its equipment command already runs with the bought weapon
  // as the active one.
  equipment->ActiveWeapon = selectedId;
  UpdateSelection();
}

void WeaponsShopDisplay::ShowPreview() {
  const auto showFor = [this](std::string_view itemType, ItemPreview& preview) {
    // Exactly one preview shows for a tool or a weapon; an item of another type hides both.
    const bool shown = configs->EntityTypes.At(selectedId) == itemType;
    // Before it is activated: a preview draws its item as it wakes.
    if (shown) preview.ShopEntryName = selectedId;
    preview.Object().SetActive(shown);
    // A preview that was already active does not wake again, so it has to be redrawn here. It also
    // comes after activation because the stat sheet skips inactive rows.
    if (shown) preview.UpdateItem();
  };
  showFor("Tool", *toolPreviewItem);
  showFor("Weapon", *SelectedPreviewItem);
}

}  // namespace Representation::UI::Common::ShopUI
