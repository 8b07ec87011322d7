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
  entries = Object().GetComponentsInChildren<ShopEntryItem>();
  selectedPreviewItem = Object().GetComponentInChildren<ShopPreviewItem>();
  if (StringUtils::Trim(selectedId).empty()) selectedId = entries.at(0)->ShopEntryName;
}

void ShopDisplay::OnWake() {
  for (const auto& entry : entries) {
    subscriptions +=
        entry->Clicked.Subscribe([this](ShopEntryItem& clicked) { UpdateSelection(clicked); });
  }
}

void ShopDisplay::UpdateSelection(const ShopEntryItem& entry) {
  selectedId = entry.ShopEntryName;
  UpdateSelection();
}

void ShopDisplay::UpdateSelection() {
  commands->UpdatePlayerEquipment->Execute();
  UpdateView();
  for (const auto& entry : entries) entry->Select(entry->ShopEntryName == selectedId);
}

void ShopDisplay::UpdateView() {
  ShowPreview();
  for (const auto& entry : entries) entry->UpdateView();
}

void ItemsShopDisplay::OnWake() {
  ShopDisplay::OnWake();
  subscriptions += selectedPreviewItem->OnTransaction.Subscribe([this] { UpdateSelection(); });
  UpdateView();
}

void ItemsShopDisplay::ShowPreview() {
  selectedPreviewItem->ShopEntryName = selectedId;
  selectedPreviewItem->UpdateItem();
}

void WeaponsShopDisplay::Describe(MemberTable& members) {
  ShopDisplay::Describe(members);
  members.Field("toolPreviewItem", toolPreviewItem);
  members.Inject("configs", configs);
  members.Inject("equipment", equipment);
}

void WeaponsShopDisplay::OnWake() {
  ShopDisplay::OnWake();
  subscriptions += selectedPreviewItem->OnTransaction.Subscribe([this] { OnWeaponBought(); });
  subscriptions += toolPreviewItem->OnTransaction.Subscribe([this] { UpdateSelection(); });
  UpdateSelection();
}

void WeaponsShopDisplay::OnWeaponBought() {
  equipment->ActiveWeapon = selectedId;
  UpdateSelection();
}

void WeaponsShopDisplay::ShowPreview() {
  const auto showFor = [this](std::string_view itemType, ItemPreview& preview) {
    const bool shown = configs->EntityTypes.At(selectedId) == itemType;
    // Before it is activated: a preview draws its item as it wakes.
    if (shown) preview.ShopEntryName = selectedId;
    preview.Object().SetActive(shown);
    if (shown) preview.UpdateItem();
  };
  showFor("Tool", *toolPreviewItem);
  showFor("Weapon", *selectedPreviewItem);
}

}  // namespace Representation::UI::Common::ShopUI
