/*
 * Shows one permanent upgrade with its level and gem price, and buys the next level on a click.
 * The amount of idUpgrade in the global inventory is the level, and that count selects the
 * transaction for the next one. An empty transaction id means that nothing is left to buy, and
 * both the view and the purchase go by it. The click subscription lasts from enable to disable,
 * and each purchase attempt ends by redrawing the view.
 */
#include "Representation/UI/Windows/Characters/MetaUpgradeElement.h"

#include <fmt/format.h>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/TextLabel.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/GameConfigs/Configs.h"
#include "GameModel/PlayerData/Player.h"
#include "GameModel/Services/Localization/Localization.h"
#include "GameModel/UIModel/UINavigation.h"
#include "Representation/ShowNumber.h"
#include "Runtime/GameUtilities/Functions/TransactionUtils.h"
#include "Runtime/GameUtilities/Functions/UpgradeUtils.h"

namespace Representation::UI::Windows::Characters {

using namespace Engine;

void MetaUpgradeElement::Describe(MemberTable& members) {
  members.Field("shopId", shopId);
  members.Field("idUpgrade", idUpgrade);
  members.Field("activeState", activeState);
  members.Field("inactiveState", inactiveState);
  members.Field("nameLabel", nameLabel);
  members.Field("currentLevelLabel", currentLevelLabel);
  members.Field("priceCurrentLevel", priceCurrentLevel);
  members.Field("image", image);
  members.Field("atlas", atlas);
  members.Field("sound", sound);
  members.Inject("player", player);
  members.Inject("configs", configs);
  members.Inject("transactionUtils", transactionUtils);
  members.Inject("localization", localization);
  members.Inject("upgradeUtils", upgradeUtils);
  members.Inject("navigation", navigation);
}

void MetaUpgradeElement::OnLink() { button = Object().GetComponentInChildren<Button>(); }

void MetaUpgradeElement::OnEnable() {
  UpdateView();
  clicked = button->OnClick.Subscribe([this] { BuyUpgradeButton(); });
}

int MetaUpgradeElement::PurchaseCount() const {
  return player->GlobalInventory.GetItem(idUpgrade)->Amount();
}

int MetaUpgradeElement::MaxCount() const { return upgradeUtils->GetMaxUpgradeLvl(idUpgrade); }

// The same idUpgrade keys the shop entry, the inventory item, the sprite, the translation and the
// maximum level, so it has to match in all of them.
const GameModel::ShopData::ShopEntry& MetaUpgradeElement::ShopEntry() const {
  return configs->Shops.At(shopId).Entries.At(idUpgrade);
}

std::string MetaUpgradeElement::TransactionId() const {
  // With 2 levels owned this asks the entry for transaction 2; once that is bought the count is 3,
  // and the next call moves on by itself.
  return ShopEntry().GetTransaction(PurchaseCount());
}

void MetaUpgradeElement::UpdateView() {
  const std::string next = TransactionId();
  activeState->SetActive(!next.empty());
  inactiveState->SetActive(next.empty());
  // The price is looked up only for a real transaction; at the last level the label keeps its old
  // text.
  if (!next.empty()) ShowNumber(*priceCurrentLevel, transactionUtils->GemPrice(next));
  currentLevelLabel->SetText(fmt::format("{0}/{1}", PurchaseCount(), MaxCount()));
  image->SetSprite(atlas.GetSprite(idUpgrade));
  nameLabel->SetText(localization->GetTranslation(idUpgrade));
}

void MetaUpgradeElement::BuyUpgradeButton() {
  // Worked out again at the click rather than kept from the last redraw, so it matches the
  // inventory as it is now.
  const std::string next = TransactionId();
  if (next.empty()) return;
  if (!transactionUtils->CanAffordTransaction(next)) {
    return navigation->OpenPopup("NoMoneyPopup").Forget();
  }
  // The purchase stands first in the condition, so it runs even when no sound is set, and a failed
  // one stays silent.
  if (transactionUtils->ExecuteTransaction(next) && sound) sound->Play();
  UpdateView();
}

}  // namespace Representation::UI::Windows::Characters
